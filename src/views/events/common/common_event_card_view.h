#pragma once

#include "views/events/event_card_view.h"

namespace Code {

/// An event card that also tells how many pictures there are.
class CommonEventCardView : public EventCardView {
public:
    void Build();
    void SetLevelsCount(int count);

private:
    Handle<Kit::Plate> _pictures;
};

}  // namespace Code

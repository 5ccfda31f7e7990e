#pragma once

#include "views/events/common/common_event_card_view.h"

namespace Code {

/// The common card, with the keys that the player holds.
class CommonKeysEventCardView : public CommonEventCardView {
public:
    void Build();
    void SetKeys(int keys);

private:
    Handle<Kit::Plate> _keys;
};

}  // namespace Code

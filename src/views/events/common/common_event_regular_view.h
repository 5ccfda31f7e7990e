#pragma once

#include "ui/view.h"

namespace Code {

/// The scrolling area of a regular event's grid. Its state places the cards.
class CommonEventRegularView : public Behaviour {
public:
    static constexpr int Columns = 3;
    static constexpr float Spacing = 27;

    Handle<ScrollRect> ScrollView;

    void Build();
};

}  // namespace Code

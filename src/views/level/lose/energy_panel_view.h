#pragma once

#include "ui/view.h"

namespace Code {

/// The hearts counter. In the top bar it measures 250 x 100.
// UNFINISHED: the fill, the timer, the plus and the click
class EnergyPanelView : public Behaviour {
public:
    void Build();
};

}  // namespace Code

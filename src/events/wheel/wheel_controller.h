#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Runs the fortune wheel.
class WheelController : public Service {
public:
    void Initialize();
    // UNFINISHED: take the widget off the win screen
    void DisposeWinWidget() {}
    // UNFINISHED: whether the wheel is running
    bool IsActive() const { return false; }
};

}  // namespace Code

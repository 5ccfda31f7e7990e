#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Runs the fortune wheel.
class WheelController : public Service {
public:
    void Initialize();
    // UNFINISHED: take the widget off the win screen
    void DisposeWinWidget() {}
};

}  // namespace Code

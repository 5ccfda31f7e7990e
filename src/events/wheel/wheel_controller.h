#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Runs the fortune wheel.
class WheelController : public Service {
public:
    void Initialize();
};

}  // namespace Code

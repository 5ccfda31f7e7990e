#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Plays the vibration patterns.
class HapticsController : public Service {
public:
    void Initialize();
};

}  // namespace Code

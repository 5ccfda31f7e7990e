#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Runs the lava event.
class LavaEventController : public Service {
public:
    Promise<> Initialize();
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Runs the tiles rush.
class TilesRushController : public Service {
public:
    void Initialize();
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Runs the tiles rush.
class TilesRushController : public Service {
public:
    void Initialize();
    // UNFINISHED: whether the reward window is due
    bool IsTileRewardStateReady() const { return false; }
};

}  // namespace Code

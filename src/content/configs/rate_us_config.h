#pragma once

#include "content/configs/window_show_position.h"
#include "foundation/prelude.h"

namespace Code {

/// After which counts of completed levels, and where, the player is asked for a rating.
struct RateUsConfig {
    bool Enabled = false;
    List<int> LevelsCompleted;
    List<WindowShowPosition> Placements;

    RECORD(Enabled, LevelsCompleted, Placements);
};

}  // namespace Code

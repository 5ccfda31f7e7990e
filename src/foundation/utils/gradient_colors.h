#pragma once

#include "foundation/prelude.h"

namespace Code {

// The corner colours of a graphic with a gradient.
struct GradientColors {
    Color TopLeftColor{0, 0, 0, 1};
    Color BotLeftColor{0, 0, 0, 1};
    Color TopRightColor{1, 1, 1, 1};
    Color BotRightColor{1, 1, 1, 1};

    RECORD(TopLeftColor, BotLeftColor, TopRightColor, BotRightColor);
};

}  // namespace Code

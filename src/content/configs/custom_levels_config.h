#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The level numbers that count as custom levels. The game reads the Android list.
struct CustomLevelsConfig {
    List<int> AndroidCustomLevels;
    List<int> IosCustomLevels;

    RECORD(AndroidCustomLevels, IosCustomLevels);
};

}  // namespace Code

#pragma once

#include "foundation/prelude.h"

namespace Code {

struct LevelData;

/// The running Lines level.
// UNFINISHED: everything but what the ad analytics read
struct FatArrowsContext {
    std::string LevelId;
    int LevelNumber = 0;
    Ref<Code::LevelData> LevelData;
};

}  // namespace Code

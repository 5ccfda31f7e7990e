#pragma once

#include "foundation/prelude.h"
#include "levels/data/level_tag.h"

namespace Code {

/// The levels that count for each picture tag.
struct LevelTagsConfig {
    Dictionary<LevelTag, HashSet<std::string>> TagsLevels;

    RECORD(TagsLevels);
};

}  // namespace Code

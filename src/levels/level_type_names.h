#pragma once

#include "levels/level_type.h"

namespace Code::LevelTypeNames {

/// What analytics call each kind of level.
extern const Dictionary<LevelType, std::string> Names;

}  // namespace Code::LevelTypeNames

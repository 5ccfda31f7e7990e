#pragma once

#include "data.h"
#include "levels/levels.h"

namespace Bake {

/// Derives "LevelDifficultyInfo" and "WinRates" from the bands of `GameDifficultyConfig`, and `LevelTagsConfig`.
void BakeLevelTables(Bakery& bakery, const std::vector<BakedLevel>& levels);

/// "levels/<list>" holds the ids of a list, and "hard-secrets/<id>" the hard secret cells of a level.
NamedLists ListsOf(const std::vector<BakedLevel>& levels);

}  // namespace Bake

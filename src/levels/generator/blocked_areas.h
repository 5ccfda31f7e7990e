#pragma once

#include "levels/generator/arrow_methods.h"

namespace Code::ArrowMethods {

/// Picks a compact area on the picture's edge for each of the level's `BlockedAreaSizes`, and gives their cells, area
/// after area. Each unlocks after `maxUnlockPercent` of the taps that can be made while it is locked; those counts
/// are written to the level. An area needs two cells at least.
std::optional<Cells> FillBlockedAreas(const AllNodeData& allNodes, BoardRandom& random, LevelData& levelData,
                                      float maxUnlockPercent);

}  // namespace Code::ArrowMethods

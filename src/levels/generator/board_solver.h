#pragma once

#include <optional>
#include <vector>

#include "levels/data/hard_secret_cell_data.h"
#include "levels/data/level_data.h"

namespace Code {

/// Plays a level without boosters, under its own rules: big, long and straight arrows, locked areas and hard secret
/// cells. Gives how many cells leave in each wave of free arrows, or nothing when the board gets stuck.
std::optional<std::vector<int>> ClearInWaves(const LevelData& level, const List<HardSecretCellData>& hardSecrets = {});

}  // namespace Code

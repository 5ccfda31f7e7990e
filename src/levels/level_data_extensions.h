#pragma once

#include "levels/level_type.h"

namespace Code {

class PlayerDataController;

/// A level's grid cut into pieces, numbered row by row.
struct SplitLevelData {
    /// Cells in a whole piece, across and down.
    int Horizontal = 0;
    int Vertical = 0;
    Vector2Int TotalLevelSize{0, 0};
    Vector2Int Split{0, 0};
};

struct SplitLevelBounds {
    Vector2Int Min{0, 0};
    /// One past the last cell.
    Vector2Int Max{0, 0};
};

namespace LevelDataExtensions {

/// A split below 1 counts as 1.
SplitLevelData GetSplitData(Vector2Int split, Vector2Int size);
/// The last column and the last row take what is left.
int GetHorizontalSizeForImagePart(const SplitLevelData& data, int column);
int GetVerticalSizeForImagePart(const SplitLevelData& data, int row);
SplitLevelBounds GetSplitLevelBounds(const SplitLevelData& data, int index);

int GetCompletedLevelCount(LevelType levelType, const PlayerDataController& playerData);

}  // namespace LevelDataExtensions
}  // namespace Code

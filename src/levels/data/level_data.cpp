/*
 * Derives a level's move limit and colour count from its lists.
 */
#include "levels/data/level_data.h"

namespace Code {

void LevelData::InitMovesInternal() {
    // The tenth is rounded down: 57 arrows give 57 + 5 = 62 moves.
    Moves = CellIndices.Count() + CellIndices.Count() / 10;
}

int LevelData::GetUniqueColors() {
    if (UniqueColors < 0) {
        HashSet<std::uint32_t> colors;
        colors.AddRange(SourceColors);
        colors.Remove(0);
        UniqueColors = colors.Count();
    }
    return UniqueColors;
}

}  // namespace Code

#pragma once

#include <functional>
#include <map>

#include "levels/data/hard_secret_cell_data.h"
#include "levels/data/level_data.h"
#include "levels/generator/board_random.h"
#include "levels/generator/grid.h"

namespace Code {

/// Turns plain arrows of a generated board into special ones, wherever the board can still be cleared afterwards.
/// Each operation tells whether it found room for as many as were asked for.
class SpecialArrows {
public:
    SpecialArrows(LevelData& level, int seed);

    /// Squares of four cells, and now and then of nine.
    bool AddBigArrows(int count);
    /// Pairs of cells.
    bool AddDoubleArrows(int count);
    /// Bent chains with a head at one end.
    bool AddLongArrows(int count);
    /// Runs of cells that can leave through either end.
    bool AddStraightArrows(int count);
    /// Enclosed arrows that stay hidden until one to three of their neighbours have gone.
    bool AddHardSecrets(int count);

    const List<HardSecretCellData>& HardSecrets() const { return _hardSecrets; }

private:
    bool AddAtRandomCells(int count, const std::function<bool(vec2int)>& tryAt);
    bool TryLink(const Cells& cells);
    bool TryLongArrow(const Cells& cells, ArrowDirection head, ArrowDirection tail);
    bool TryHardSecret(vec2int cell);
    Cells Wander(vec2int start, ArrowDirection direction, int length);
    bool ArePlain(const Cells& cells) const;
    bool TakeIfClearable(const Cells& cells);

    LevelData& _level;
    const GridSize _grid;
    BoardRandom _random;
    std::map<vec2int, int> _plainIds;
    List<HardSecretCellData> _hardSecrets;
};

}  // namespace Code

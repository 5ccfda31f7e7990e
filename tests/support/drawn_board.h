#pragma once

#include "levels/data/level_data.h"

/// Gives a level the board drawn in `rows`, top row first: ^ v < > are arrows, o is a cell without one, . is no cell.
/// Unique ids count the cells in reading order.
inline void DrawBoard(Code::LevelData& level, const Code::List<std::string>& rows) {
    level.Width = static_cast<int>(rows.First().size());
    level.Height = rows.Count();
    level.SourceColors = Code::List<std::uint32_t>::Filled(level.Width * level.Height, 0xFF2080F0);
    level.CellIndices.Clear();
    level.CellArrowDirections.Clear();
    for (int row = 0; row < level.Height; ++row) {
        for (int x = 0; x < level.Width; ++x) {
            if (rows[row][x] == '.') continue;
            level.CellIndices.Add(static_cast<short>(x + (level.Height - 1 - row) * level.Width));
            level.CellArrowDirections.Add(static_cast<std::uint8_t>(std::string_view("^v<> o").find(rows[row][x])));
        }
    }
}

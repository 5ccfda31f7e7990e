#pragma once

#include <optional>
#include <vector>

#include "levels/data/lines_gameplay_data.h"

namespace Code::Lines {

/// The cells of a picture that a Lines board covers. Row 0 is the bottom one; `Colors` is by cell index, 0 for none.
struct LinesShape {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Colors;

    bool IsFilled(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width && y < Height && Colors[x + y * Width] != 0;
    }
};

struct LinesGeneratorSettings {
    int MinLength = 2;
    int MaxLength = 8;
    /// Rounds of taking off every free arrow that a board needs at least.
    int MinWaves = 3;
    /// The share of the arrows that may be free at the start.
    float MostFreeAtStart = 0.5f;
};

/// Fills a shape with winding arrows of at least two cells, each pointing along its last step, such that they can all
/// be taken off in some order. Cells that no arrow could reach are left out. Nothing when this seed makes a board that
/// is too easy or covers too little of the shape.
std::optional<LinesGameplayData> GenerateLinesBoard(const LinesShape& shape, int seed,
                                                    const LinesGeneratorSettings& settings = {});

/// How many arrows leave in each round of taking off every arrow whose way out is free; nothing when the board gets
/// stuck. Checks the board's lists as the game would.
std::optional<std::vector<int>> ClearLinesInWaves(const LinesGameplayData& board);

/// The board's lists are complete and consistent: every arrow has at least two cells, inside the grid, each next to
/// the one before, none shared. The game refuses a board that fails this.
bool IsWellFormed(const LinesGameplayData& board);

}  // namespace Code::Lines

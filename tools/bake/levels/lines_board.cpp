#include "levels/generator/lines_generator.h"
#include "levels/level_draft.h"
#include "levels/picture_grid.h"

namespace Bake {
namespace {

using namespace Code;

constexpr int SeedsToTry = 400;

/// Cells that one arrow takes, on average, with the lengths that `SettingsFor` allows.
int CellsFor(int arrows) {
    const float perArrow = arrows <= 20 ? 3.4f : arrows <= 60 ? 4.3f : 5.1f;
    return static_cast<int>(static_cast<float>(arrows) * perArrow);
}

/// The whole square of the picture, so that the picture lies exactly under the board's dots.
Lines::LinesShape ShapeOf(const LevelData& level) {
    const auto [above, below, left, right] = level.AlphaOffsets;
    Lines::LinesShape shape{level.Size, level.Size, std::vector<std::uint32_t>(level.Size * level.Size)};
    for (int y = 0; y < level.Height; ++y) {
        for (int x = 0; x < level.Width; ++x) {
            shape.Colors[x + left + (y + below) * level.Size] = level.SourceColors[x + y * level.Width];
        }
    }
    return shape;
}

/// Larger boards get longer arrows and have to take more rounds to clear.
Lines::LinesGeneratorSettings SettingsFor(int arrows) {
    return {.MinLength = 2,
            .MaxLength = arrows <= 20   ? 5
                         : arrows <= 60 ? 7
                                        : 9,
            .MinWaves = std::clamp(2 + arrows / 12, 3, 9),
            .MostFreeAtStart = arrows <= 20 ? 0.5f : 0.35f};
}

}  // namespace

/// Winding arrows of two cells or more over the picture's shape. The list's number is the arrows aimed at.
void MakeLinesBoard(LevelDraft& draft) {
    const int arrows = draft.Recipe.MostArrows;
    const PictureGrid grid = PictureGrid::WithAtMost(CellsFor(arrows), draft.Picture, draft.Level.Alphaclip);
    if (grid.FilledCount() < 4) throw ContentError(draft.Recipe.Place, "at this size the picture covers too few cells");
    grid.LayOut(draft.Level);

    const Lines::LinesShape shape = ShapeOf(draft.Level);
    const Lines::LinesGeneratorSettings settings = SettingsFor(arrows);
    for (int seed = draft.Seed; seed < draft.Seed + SeedsToTry; ++seed) {
        auto board = Lines::GenerateLinesBoard(shape, seed, settings);
        if (!board) continue;
        draft.Summary.Cells = board->PixelIndices.Count();
        draft.Summary.Waves = static_cast<int>(Lines::ClearLinesInWaves(*board)->size());
        const auto [above, below, left, right] = draft.Level.AlphaOffsets;
        std::tie(board->OffsetTop, board->OffsetBottom, board->OffsetLeft, board->OffsetRight) =
            std::tuple(above, below, left, right);
        draft.Level.LinesData = New<Lines::LinesGameplayData>(std::move(*board));
        draft.Level.SourceColors.Clear();
        return;
    }
    throw ContentError(draft.Recipe.Place, "no seed gives a Lines board that is hard enough: try another picture");
}

}  // namespace Bake

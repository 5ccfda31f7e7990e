#include "levels/generator/lines_generator.h"
#include "levels/level_draft.h"
#include "levels/picture_grid.h"

namespace Bake {
namespace {

using namespace Code;

constexpr int SeedsToTry = 400;
/// Cells that one arrow takes, on average.
constexpr int CellsPerArrow = 4;

Lines::LinesShape ShapeOf(const LevelData& level) {
    Lines::LinesShape shape{level.Width, level.Height};
    shape.Colors.assign(level.SourceColors.begin(), level.SourceColors.end());
    return shape;
}

/// Larger boards get longer arrows and have to take more rounds to clear.
Lines::LinesGeneratorSettings SettingsFor(int arrows) {
    return {.MinLength = 2,
            .MaxLength = arrows <= 20 ? 5 : arrows <= 60 ? 7 : 9,
            .MinWaves = std::clamp(2 + arrows / 12, 3, 9),
            .MostFreeAtStart = arrows <= 20 ? 0.5f : 0.35f};
}

}  // namespace

/// Winding arrows of two cells or more over the picture's shape. The list's number is the arrows aimed at.
void MakeLinesBoard(LevelDraft& draft) {
    const int arrows = draft.Recipe.MostArrows;
    const PictureGrid grid = PictureGrid::WithAtMost(arrows * CellsPerArrow, draft.Picture, draft.Level.Alphaclip);
    if (grid.FilledCount() < 4) throw ContentError(draft.Recipe.Place, "at this size the picture covers too few cells");
    grid.LayOut(draft.Level);

    const Lines::LinesShape shape = ShapeOf(draft.Level);
    const Lines::LinesGeneratorSettings settings = SettingsFor(arrows);
    for (int seed = draft.Seed; seed < draft.Seed + SeedsToTry; ++seed) {
        auto board = Lines::GenerateLinesBoard(shape, seed, settings);
        if (!board) continue;
        draft.Summary.Cells = board->PixelIndices.Count();
        draft.Summary.Waves = static_cast<int>(Lines::ClearLinesInWaves(*board)->size());
        draft.Level.LinesData = New<Lines::LinesGameplayData>(std::move(*board));
        draft.Level.SourceColors.Clear();
        return;
    }
    throw ContentError(draft.Recipe.Place, "no seed gives a Lines board that is hard enough: try another picture");
}

}  // namespace Bake

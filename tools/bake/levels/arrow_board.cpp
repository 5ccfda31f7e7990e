/*
 * Fills a level draft with arrows, either from a board drawn in the recipe or by trying one seed
 * after another. The generator reads its options first, then starts each try from the same blank
 * level until the arrows and the special ones all fit. Whichever way the board was made, it is
 * then cleared in waves to prove that it can be solved, and that run also gives the wave count for
 * the summary.
 */
#include "levels/generator/arrow_methods.h"
#include "levels/generator/board_solver.h"
#include "levels/generator/special_arrows.h"
#include "levels/level_draft.h"
#include "levels/picture_grid.h"

namespace Bake {
namespace {

using namespace Code;

constexpr int SeedsToTry = 2000;
// Counts only boards that were filled but had no room for the special arrows. Seeds that fail to
// fill a board count towards the other limit alone.
constexpr int BoardsToTry = 40;

struct SpecialCounts {
    int Big, Double, Long, Straight, HardSecret;
};

void ReadBaskets(LevelOptions& options, LevelData& level) {
    for (const std::string& name : Bake::Split(options.Take("ingredients").value_or(""), ",")) {
        const auto ingredient = ParseEnum<HalloweenIngredientType>(name);
        if (!ingredient) throw ContentError(options.Place, "there is no ingredient '{}'", name);
        level.HalloweenIngredients.Add(*ingredient);
    }
    const bool isCauldron = !level.HalloweenIngredients.IsEmpty();
    // Ingredients imply exactly one basket, of 3 by 3 cells instead of 2 by 2 and with no eggs to
    // fill it, so the options "baskets" and "eggs" are not read then. Blast and reach can still be
    // set but default to larger values.
    level.EasterBasketsCount = isCauldron ? 1 : options.TakeCount("baskets");
    level.UseEasterBaskets = level.EasterBasketsCount > 0;
    if (!level.UseEasterBaskets) return;
    level.EasterBasketSize = Vector2Int(isCauldron ? 3 : 2);
    level.EasterBasketFillCount = isCauldron ? 0 : options.TakeCount("eggs", 3);
    level.EasterBasketExplodeRadius = options.TakeCount("blast", isCauldron ? 2 : 1);
    level.EasterBasketNotIntersectRadius = options.TakeCount("reach", isCauldron ? 6 : 3);
}

void ReadAreas(LevelOptions& options, LevelData& level) {
    for (const std::string& size : Bake::Split(options.Take("areas").value_or(""), ",")) {
        level.BlockedAreaSizes.Add(static_cast<int>(ParseNumber(size, options.Place, 2, 1000)));
    }
    level.UseBlockedAreas = !level.BlockedAreaSizes.IsEmpty();
    // The share is read only when there are areas, and is 0.7 unless the recipe gives another.
    if (level.UseBlockedAreas) level.ZoneDifficultyPercent = options.TakeNumber("unlock", 0.7f, 0, 1);
}

// Passes on the shape alone: cells without a colour are outside, and all others get the same value
// 0 whatever their colour.
LevelPixels PixelsOf(const LevelData& level) {
    LevelPixels pixels{level.Width, level.Height};
    for (const std::uint32_t color : level.SourceColors) pixels.Pixels.push_back(color == 0 ? LevelPixels::Outside : 0);
    return pixels;
}

bool AddSpecialArrows(LevelDraft& draft, const SpecialCounts& counts, int seed) {
    SpecialArrows specials(draft.Level, seed);
    // The kinds are placed in this order, and the first that does not fit ends the attempt. The
    // hard secrets are stored even then, and the next attempt overwrites them.
    const bool added = specials.AddBigArrows(counts.Big) && specials.AddDoubleArrows(counts.Double) &&
                       specials.AddLongArrows(counts.Long) && specials.AddStraightArrows(counts.Straight) &&
                       specials.AddHardSecrets(counts.HardSecret);
    draft.Summary.HardSecrets = specials.HardSecrets();
    return added;
}

void Generate(LevelDraft& draft) {
    draft.LayOutCells();
    LevelOptions& options = draft.Recipe.Options;
    ReadBaskets(options, draft.Level);
    ReadAreas(options, draft.Level);
    const SpecialCounts counts{options.TakeCount("big"), options.TakeCount("double"), options.TakeCount("long"),
                               options.TakeCount("straight"), options.TakeCount("hard")};

    // Copied after the options are read, so that each try keeps the basket and area settings but
    // none of the arrows of a failed one.
    const LevelData blank = draft.Level;
    const LevelPixels pixels = PixelsOf(blank);
    int boards = 0;
    // Seeds rise from the draft's own, so the same draft gives the same board. From seed 100 the
    // last one tried is 2099, or an earlier one once 40 boards had no room.
    for (int seed = draft.Seed; seed < draft.Seed + SeedsToTry && boards < BoardsToTry; ++seed) {
        draft.Level = blank;
        if (!ArrowMethods::FillLevelArrows(draft.Level, seed, pixels)) continue;
        if (AddSpecialArrows(draft, counts, seed)) return;
        ++boards;
    }
    throw ContentError(options.Place, "no board has room for all this: make the level larger, or ask for less");
}

/// Rows of `^v<>` and `.`, top row first, that span the whole picture.
void Draw(LevelDraft& draft, const std::vector<std::string>& rows) {
    constexpr std::string_view Arrows = "^v<>";
    const int side = static_cast<int>(rows.size());
    // With no rows at all the grid still gets one cell, and the check for an empty board reports
    // it.
    PictureGrid grid(draft.Picture, std::max(side, 1), 255);
    for (int y = 0; y < side; ++y) {
        // Rows are drawn from the top but y runs upward: on a board of three rows, y = 0 reads the
        // third.
        const std::string& row = rows[side - 1 - y];
        if (std::ssize(row) != side || row.find_first_not_of(".^v<>") != std::string::npos) {
            throw ContentError(draft.Recipe.Place, "a drawn board is a square of ^ v < > and .");
        }
        for (int x = 0; x < side; ++x) {
            if (row[x] == '.') continue;
            grid.SetFilled(x, y, true);
            // The number is the position in Arrows, so ^ is 0, v is 1, < is 2 and > is 3.
            // Directions are added row by row from the bottom and must match, entry for entry, the
            // cells added further down.
            draft.Level.CellArrowDirections.Add(static_cast<std::uint8_t>(Arrows.find(row[x])));
        }
    }
    if (grid.FilledCount() == 0) throw ContentError(draft.Recipe.Place, "the drawn board is empty");

    LevelData& level = draft.Level;
    grid.LayOut(level);
    // LayOut must come first, since the coloured cells it leaves decide which indices are listed.
    for (int index = 0; index < level.SourceColors.Count(); ++index) {
        if (level.SourceColors[index] != 0) level.CellIndices.Add(static_cast<short>(index));
    }
    level.InitMovesInternal();
    ArrowMethods::SetHoles(level);
}

}  // namespace

void MakeArrowBoard(LevelDraft& draft) {
    if (const auto drawn = draft.Recipe.Options.Take("board")) {
        Draw(draft, Bake::Split(*drawn, "/"));
    } else {
        Generate(draft);
    }
    // Hard secrets are handed over because they are kept in the summary. No result means that the
    // board gets stuck, and the bake stops instead of shipping it.
    const auto waves = ClearInWaves(draft.Level, draft.Summary.HardSecrets);
    if (!waves) throw ContentError(draft.Recipe.Place, "the board cannot be cleared");
    draft.Summary.Cells = draft.Level.CellIndices.Count();
    draft.Summary.Waves = static_cast<int>(waves->size());
}

}  // namespace Bake

/*
 * Holds an arrow level against the rules for its cells and colours, its linked and long arrows and
 * its baskets, then has the solver clear the board. Flat cell indices become sets of grid cells,
 * so that overlaps, gaps and neighbours can be asked of the sets. Failures are recorded without
 * ending the test, so one run can show several broken rules.
 */
#include "support/level_checks.h"

#include <gtest/gtest.h>

#include "levels/generator/baskets.h"
#include "levels/generator/board_solver.h"

using namespace Code;

namespace {

// The set drops repeats, so it comes out smaller than a list that holds one: 5, 6, 5 gives two
// cells for three indices.
CellSet CellsOf(const LevelData& level, const List<short>& indices) {
    CellSet cells;
    for (const short index : indices) cells.insert(GridSize{level.Width, level.Height}.CellAt(index));
    EXPECT_EQ(std::ssize(cells), indices.Count()) << "a cell is listed twice";
    return cells;
}

void ExpectSoundCells(const LevelData& level) {
    EXPECT_LE(level.Width * level.Height, 32767);
    EXPECT_EQ(level.SourceColors.Count(), level.Width * level.Height);
    EXPECT_EQ(level.CellArrowDirections.Count(), level.CellIndices.Count());
    EXPECT_TRUE(level.CellArrowDirections.All([](int direction) { return direction < 4; }));
    EXPECT_TRUE(level.CellIndices.All([&](short index) { return level.SourceColors[index] >> 24 == 255; }));
    // Whole-number division rounds the spare tenth down: 25 cells give 275 / 10 = 27 moves.
    EXPECT_EQ(level.Moves, level.CellIndices.Count() * 11 / 10);
    const auto [top, bottom, left, right] = level.AlphaOffsets;
    EXPECT_EQ(level.Width + left + right, level.Height + top + bottom) << "the picture is not square";
}

void ExpectSoundSpecialArrows(const LevelData& level) {
    // Each special arrow takes its cells out of this set. Erasing gives 0 for a cell that has no
    // arrow or is already taken, so no two special arrows may share one.
    CellSet plain = CellsOf(level, level.CellIndices);
    for (const CellLink& link : level.Links) {
        // Linked ids are places in CellIndices, not indices on the board.
        const CellSet cells = CellsOf(level, link.LinkedCells.Select([&](int id) { return level.CellIndices[id]; }));
        const vec2int min = *cells.begin();
        const vec2int max = *cells.rbegin();
        // Corners (2, 3) and (3, 4) span a block of 2 by 2, so a link with only three of those
        // cells fails.
        const Cells rectangle = Block(min, {max.x - min.x + 1, max.y - min.y + 1});
        EXPECT_EQ(cells, CellSet(rectangle.begin(), rectangle.end()));
        const auto direction = level.CellArrowDirections[link.LinkedCells.First()];
        EXPECT_TRUE(link.LinkedCells.All([&](int id) { return level.CellArrowDirections[id] == direction; }));
        for (const vec2int cell : cells) EXPECT_TRUE(plain.erase(cell));
    }
    for (const LongArrow& arrow : level.LongArrows) {
        EXPECT_EQ(Step(arrow.Positions[1], arrow.HeadDirection), arrow.Positions[0]);
        for (int index = 0; index < arrow.Positions.Count(); ++index) {
            EXPECT_TRUE(plain.erase(arrow.Positions[index]));
            EXPECT_TRUE(index == 0 ||
                        ArrowMethods::HasNeighbourInSet(arrow.Positions[index], {arrow.Positions[index - 1]}));
        }
    }
}

void ExpectSoundBaskets(const LevelData& level) {
    const CellSet arrows = CellsOf(level, level.CellIndices);
    const CellSet eggs = CellsOf(level, level.EasterEggsIndices);
    EXPECT_EQ(std::ssize(eggs), level.EasterBasketsCount * level.EasterBasketFillCount);
    EXPECT_EQ(level.EasterBasketIndices.Count(),
              level.EasterBasketsCount * level.EasterBasketSize.x * level.EasterBasketSize.y);
    for (const vec2int egg : eggs) EXPECT_TRUE(arrows.contains(egg) && !ArrowMethods::HasNeighbourInSet(egg, eggs));
    for (const vec2int cell : CellsOf(level, level.EasterBasketIndices)) EXPECT_FALSE(arrows.contains(cell));
}

}  // namespace

void ExpectSoundLevel(const LevelData& level) {
    SCOPED_TRACE(level.id);
    ExpectSoundCells(level);
    ExpectSoundSpecialArrows(level);
    ExpectSoundBaskets(level);
    EXPECT_EQ(level.BlockedAreaUnlockCounts.Count(), level.BlockedAreaSizes.Count());
    EXPECT_TRUE(ClearInWaves(level)) << "the board gets stuck";

    // The solver must also get through with the linked cells as single arrows. Clearing a copy
    // leaves the caller's level as it was.
    LevelData withoutBigArrows = level;
    withoutBigArrows.Links.Clear();
    EXPECT_TRUE(ClearInWaves(withoutBigArrows)) << "the board gets stuck when big arrows are off";
}

/*
 * Checks the level generator and the solver on small boards. Levels come either from Filled, which
 * tries seeds until one works, or from Drawn, which turns text into cells. The tests then inspect
 * the LevelData or pass it to ClearInWaves, which returns how many cells leave in each wave, or an
 * empty result when the board gets stuck. Ids in drawn levels run from the bottom row up and skip
 * holes.
 */
#include <gmock/gmock.h>

#include "engine/assets/checksum.h"
#include "engine/core/serialize.h"
#include "levels/generator/arrow_methods.h"
#include "levels/generator/board_solver.h"
#include "support/engine_test.h"

using namespace Code;
using testing::ElementsAre;

namespace {

class Generator : public EngineTest {
protected:
    static LevelData Blank(int side) {
        LevelData level;
        level.Width = level.Height = side;
        return level;
    }

    static LevelData WithBaskets(int side, int count, int size) {
        LevelData level = Blank(side);
        level.UseEasterBaskets = true;
        level.EasterBasketsCount = count;
        level.EasterBasketSize = {size, size};
        level.EasterBasketFillCount = 3;
        level.EasterBasketExplodeRadius = 1;
        level.EasterBasketNotIntersectRadius = 4;
        return level;
    }

    static bool Fill(LevelData& level, int seed) {
        return ArrowMethods::FillLevelArrows(level, seed,
                                             {level.Width, level.Height, std::vector<int>(level.Width * level.Height)});
    }

    // Works on its own copy, so the caller's level stays as it was. Seeds are tried in order from
    // 0, which makes the result repeatable; when seed 500 fails too, it throws.
    static LevelData Filled(LevelData level) {
        for (int seed = 0; !Fill(level, seed); ++seed) {
            if (seed == 500) throw std::runtime_error("No seed fills the level");
        }
        return level;
    }

    /// Top row first.
    static LevelData Drawn(const List<std::string>& rows) {
        LevelData level;
        level.Width = static_cast<int>(rows.First().size());
        level.Height = rows.Count();
        for (int index = 0; index < level.Width * level.Height; ++index) {
            // Index 0 is the left cell of the last text row, so the row number is turned round.
            // The position in "^v<>" is stored as the direction, so these characters must keep the
            // order of ArrowDirection.
            const auto direction =
                std::string_view("^v<>").find(rows[level.Height - 1 - index / level.Width][index % level.Width]);
            if (direction == std::string_view::npos) continue;
            level.CellIndices.Add(static_cast<short>(index));
            level.CellArrowDirections.Add(static_cast<std::uint8_t>(direction));
        }
        return level;
    }
};

TEST_F(Generator, TheRingTestAgreesWithClearingTheWholeBoard) {
    int refusals = 0;
    for (int seed = 0; seed < 10; ++seed) {
        BoardRandom random(seed);
        AllNodeData board(9, 11);
        int placed = 0;
        for (Cells cells = Block({0, 0}, {9, 11}); !cells.empty();) {
            // Draw takes the cell out of the list, which is what ends the loop.
            const ArrowNode node{random.Draw(cells), AllDirections[random.Next(0, 4)]};
            board.At(node.Cell) = node.ArrowDirection;
            // The arrow is already on the board here. It fits if it can be cleared along with
            // those placed before it, and the quicker CanPlace must give the same answer. A
            // refused arrow is removed again, so that the next count starts from a board that
            // clears.
            const bool clears = ArrowMethods::CountClearable(board) == placed + 1;
            ASSERT_EQ(ArrowMethods::CanPlace(node, board), clears);
            ++(clears ? placed : refusals);
            if (!clears) board.At(node.Cell).reset();
        }
        EXPECT_TRUE(ArrowMethods::NoLoopsFound(board));
    }
    // Of 990 draws more than 100 must be refused, or the refusing side would hardly be tested.
    EXPECT_GT(refusals, 100);

    AllNodeData ring(2, 2);
    // The four arrows point at one another in a circle, right, up, left and down, so none can
    // leave first.
    ring.Nodes = {ArrowDirection::Right, ArrowDirection::Up, ArrowDirection::Down, ArrowDirection::Left};
    EXPECT_FALSE(ArrowMethods::NoLoopsFound(ring));
}

TEST_F(Generator, ASeedGivesTheBoardThatSavesKnowWhateverWasGeneratedBefore) {
    // The result is dropped. A level with baskets is generated first so that anything it left
    // behind would change the checksum below.
    Filled(WithBaskets(12, 1, 2));
    EXPECT_EQ(Checksum(ToJson(Filled(Blank(12)).CellArrowDirections)).substr(0, 12), "1120058e5a18");
}

TEST_F(Generator, BasketsKeepApartAndNoArrowPointsAtOne) {
    const LevelData level = Filled(WithBaskets(18, 2, 2));
    const GridSize grid{18, 18};
    const vec2int first = grid.CellAt(level.EasterBasketIndices[0]);
    // A 2 by 2 basket takes four entries, so the second one starts at entry 4.
    const vec2int second = grid.CellAt(level.EasterBasketIndices[4]);
    EXPECT_GT(std::max(std::abs(first.x - second.x), std::abs(first.y - second.y)), 2 * 4 + 1);
    // A basket lists its cells upward first: the second entry is one row of 18 higher.
    EXPECT_EQ(level.EasterBasketIndices[1], level.EasterBasketIndices[0] + 18);
    for (int id = 0; id < level.CellIndices.Count(); ++id) {
        const auto direction = static_cast<ArrowDirection>(level.CellArrowDirections[id]);
        // The walk starts on the arrow's own cell, so an arrow standing on a basket would fail as
        // well.
        for (vec2int cell = grid.CellAt(level.CellIndices[id]); grid.Contains(cell); cell = Step(cell, direction)) {
            ASSERT_FALSE(level.EasterBasketIndices.Contains(static_cast<short>(grid.IndexOf(cell))));
        }
    }
}

TEST_F(Generator, IngredientsAreListedInTheLevelsOrder) {
    LevelData level = WithBaskets(14, 1, 3);
    level.HalloweenIngredients = {HalloweenIngredientType::Mushroom, HalloweenIngredientType::Pumpkin};
    level = Filled(level);
    const auto& placements = level.HalloweenIngredientPlacements;
    const short mushroom = placements[0].AnchorIndex();
    const short pumpkin = placements[1].AnchorIndex();
    // One row up adds 14: the mushroom is one cell wide and two high, the pumpkin two by two. The
    // anchor is the first cell listed.
    EXPECT_THAT(placements[0].CellIndices, ElementsAre(mushroom, mushroom + 14));
    EXPECT_THAT(placements[1].CellIndices, ElementsAre(pumpkin, pumpkin + 1, pumpkin + 14, pumpkin + 15));
    EXPECT_THAT(level.EasterEggsIndices, ElementsAre(mushroom, pumpkin));
    // The fill count of 3 set by WithBaskets gives way to the number of ingredients.
    EXPECT_EQ(level.EasterBasketFillCount, 2);
}

TEST_F(Generator, SaysWhyBasketsCannotBePlacedAndWritesNothing) {
    LevelData cramped = WithBaskets(3, 1, 2);
    LevelData smallCauldron = WithBaskets(12, 1, 2);
    smallCauldron.HalloweenIngredients = {HalloweenIngredientType::Bat};
    EXPECT_FALSE(Fill(cramped, 1));
    EXPECT_FALSE(Fill(smallCauldron, 1));
    // The messages come in the order of the two Fill calls: no room on the 3 by 3 board, then a 2
    // by 2 basket used with an ingredient.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Failed to find a place for basket", "Haloween baskets must be 3x3 and only one basket"));
    EXPECT_TRUE(cramped.CellIndices.IsEmpty());
}

TEST_F(Generator, LockedAreasAskForAllThatCanBeClearedAndNoMore) {
    LevelData level = Blank(14);
    level.UseBlockedAreas = true;
    level.BlockedAreaSizes = {12, 20};
    level.ZoneDifficultyPercent = 1;
    level = Filled(level);
    EXPECT_EQ(level.BlockedAreaIndices.Count(), 32);
    EXPECT_TRUE(ClearInWaves(level));
    for (const int area : {0, 1}) {
        // A fresh copy for each area keeps one raised count from affecting the next check. The
        // counts go in fives, so adding 5 is the smallest raise.
        LevelData greedy = level;
        EXPECT_EQ(greedy.BlockedAreaUnlockCounts[area] % 5, 0);
        greedy.BlockedAreaUnlockCounts[area] += 5;
        EXPECT_FALSE(ClearInWaves(greedy));
    }
}

TEST_F(Generator, CountsLinesWithGaps) {
    LevelData level = Drawn({"^.^.", "^^..", "^.^^"});
    ArrowMethods::SetHoles(level);
    // A gap counts only between arrows. The rows "^.^." and "^.^^" have one, while "^^.." merely
    // ends early; among the columns only the third has one.
    EXPECT_EQ(level.RowsWithSpace, 2);
    EXPECT_EQ(level.ColumnsWithSpace, 1);
}

TEST_F(Generator, TheSolverKnowsTheSpecialRules) {
    // The lower arrow leaves first, then the 'v' above it, then the two '>' from right to left.
    EXPECT_THAT(*ClearInWaves(Drawn({">>v", "..>"})), ElementsAre(1, 1, 1, 1));
    EXPECT_FALSE(ClearInWaves(Drawn({">.<"})));

    LevelData big = Drawn({"^<", "^^"});
    big.Links = {{{0, 1}}};
    // Linked cells leave together, once the way is free for both. The upper '^' goes first, then
    // the '<', and then the pair as a wave of two.
    EXPECT_THAT(*ClearInWaves(big), ElementsAre(1, 1, 2));

    LevelData straight = Drawn({">^^^"});
    straight.LongArrows = {{ArrowDirection::Left, ArrowDirection::None, {{1, 0}, {2, 0}, {3, 0}}}};
    // The head is blocked by the '>', and the '>' by the long body. With a tail direction the
    // three cells leave to the right in one wave, which frees the '>'.
    EXPECT_FALSE(ClearInWaves(straight));
    straight.LongArrows[0].TailDirection = ArrowDirection::Right;
    EXPECT_THAT(*ClearInWaves(straight), ElementsAre(3, 1));

    LevelData hidden = Drawn({".^.", ">^^", ".^."});
    // With nothing hidden this board clears: the top and right arrows go, then the middle one,
    // then the two behind it. Raising the second number from 1 to 2 is enough to make it
    // impossible.
    EXPECT_TRUE(ClearInWaves(hidden, {{4, 1}}));
    EXPECT_FALSE(ClearInWaves(hidden, {{4, 2}}));
}

}  // namespace

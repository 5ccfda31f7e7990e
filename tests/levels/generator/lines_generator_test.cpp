/*
 * Builds small picture shapes, turns them into arrow boards and checks that the boards can be
 * played to the end. FirstBoard looks for a seed that works; IsWellFormed then judges the lists of
 * the board, and ClearLinesInWaves plays it out and gives the number of arrows leaving in each
 * round, or nothing when it cannot be cleared. The refusal tests start from the hand-made
 * TwoArrows instead. The BakedLinesLevels tests put the boards stored as assets through the same
 * clearing and match each cell with its sprite.
 */
#include "levels/generator/lines_generator.h"

#include <gmock/gmock.h>

#include "content/configs/fat_arrows_config.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/catalog.h"
#include "events/lines/lines_event_data.h"
#include "levels/data/level_data.h"
#include "levels/lines/fat_arrows_utils.h"
#include "support/engine_test.h"

using namespace Code;
using namespace Code::Lines;

namespace {

/// A disc of filled cells, or a ring when `hole` is above 0.
LinesShape Disc(int side, float hole = 0) {
    LinesShape shape{side, side, std::vector<std::uint32_t>(side * side)};
    // The centre is a cell for an odd side and a corner between cells for an even one: side 7
    // gives 3, side 16 gives 7.5. With side 7 the radius is 3.5, so (0, 3) at distance 3 is filled
    // and the corner (0, 0) at about 4.24 is not.
    const float middle = (side - 1) / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance = std::hypot(x - middle, y - middle);
            // Cells outside keep the 0 they were created with, and 0 is what Covered counts as
            // empty.
            if (distance <= side / 2.0f && distance >= hole) shape.Colors[x + y * side] = 0xFF3366CCu;
        }
    }
    return shape;
}

// A seed may yield no board, so 300 seeds in a row are tried and the first success is returned.
// The result is empty when all of them fail, so callers check it before use.
std::optional<LinesGameplayData> FirstBoard(const LinesShape& shape, int from = 0) {
    for (int seed = from; seed < from + 300; ++seed) {
        if (auto board = GenerateLinesBoard(shape, seed)) return board;
    }
    return std::nullopt;
}

/// Two arrows side by side, both pointing up off a 2 x 3 grid.
LinesGameplayData TwoArrows() {
    LinesGameplayData board;
    board.LevelWidth = 2;
    board.LevelHeight = 3;
    board.ArrowCount = 2;
    board.HeadDirections = {0, 0};
    board.ArrowLengths = {2, 2};
    // The cells of all arrows share one list, tail first: an arrow owns ArrowLengths cells from
    // its offset on. Arrow 1 starts at 2, so its tail is (1, 0) and its head is (1, 1).
    board.ElementOffsets = {0, 2};
    board.Positions = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Each index is x + y * width for the position in the same place: (0, 1) gives 0 + 1 * 2 = 2.
    board.PixelIndices = {0, 2, 1, 3};
    board.Colors = {1, 1, 1, 1};
    return board;
}

int Covered(const LinesShape& shape) {
    return static_cast<int>(std::ranges::count_if(shape.Colors, [](std::uint32_t color) { return color != 0; }));
}

TEST(LinesGenerator, FillsShapesWithWindingArrowsThatCanAllLeave) {
    for (const auto& [shape, name] :
         {std::pair{Disc(7), "small disc"}, std::pair{Disc(16), "disc"}, std::pair{Disc(24, 5), "ring"}}) {
        const auto board = FirstBoard(shape);
        ASSERT_TRUE(board) << name;
        EXPECT_TRUE(IsWellFormed(*board)) << name;
        // At least nine tenths of the filled cells must be covered, written as products to stay in
        // whole numbers.
        EXPECT_GE(board->PixelIndices.Count() * 10, Covered(shape) * 9) << name;

        const auto waves = ClearLinesInWaves(*board);
        ASSERT_TRUE(waves) << name;
        EXPECT_GE(waves->size(), 3u) << name << ": one that clears in a round or two is too easy";
        // At most half of the arrows may be free at the start.
        EXPECT_LE(waves->front() * 2, board->ArrowCount) << name;

        int bent = 0;
        for (int arrow = 0; arrow < board->ArrowCount; ++arrow) {
            const int first = board->ElementOffsets[arrow];
            const int length = board->ArrowLengths[arrow];
            const vec2int head = board->Positions[first + length - 1];
            const vec2int neck = board->Positions[first + length - 2];
            // The order is that of the direction codes: 0 up, 1 down, 2 left, 3 right. Changing
            // the codes means changing this table too.
            const std::array<vec2int, 4> steps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
            const vec2int step = steps[board->HeadDirections[arrow]];
            EXPECT_EQ((vec2int{head.x - neck.x, head.y - neck.y}), step) << name << ": the head points on";
            for (int k = 2; k < length; ++k) {
                const vec2int a = board->Positions[first + k - 2];
                const vec2int c = board->Positions[first + k];
                // Cells two apart differ in both axes only when the arrow turns between them: (0,
                // 0), (0, 1), (1, 1) is a bend, while (0, 0), (0, 1), (0, 2) shares its x.
                if (a.x != c.x && a.y != c.y) ++bent;
            }
            EXPECT_TRUE(shape.IsFilled(head.x, head.y)) << name;
        }
        EXPECT_GT(bent, board->ArrowCount / 2) << name << ": arrows wind";
    }
}

TEST(LinesGenerator, TheSameSeedGivesTheSameBoard) {
    const LinesShape shape = Disc(12);
    const auto first = FirstBoard(shape, 40);
    // Both searches walk the same seeds from 40 upwards, so they can only agree if the generator
    // draws on nothing but the shape and the seed.
    const auto again = FirstBoard(shape, 40);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->Positions, again->Positions);
    EXPECT_EQ(first->HeadDirections, again->HeadDirections);
}

TEST(LinesGenerator, FindsABoardStuck) {
    LinesGameplayData board = TwoArrows();
    EXPECT_EQ(ClearLinesInWaves(board), std::vector<int>{2});
    // The heads are at (0, 1) and (1, 1), so right and left make each wait for the other and no
    // round can begin.
    board.HeadDirections = {3, 2};  // each faces the other
    EXPECT_FALSE(ClearLinesInWaves(board));
    // Arrow 1 still points up and out, but arrow 0 looks from (0, 1) down at (0, 0), and one arrow
    // left over is enough for no result.
    board.HeadDirections = {1, 0};  // the first one's head faces its own tail
    EXPECT_FALSE(ClearLinesInWaves(board));
}

TEST(LinesGenerator, ABrokenBoardIsRefused) {
    EXPECT_TRUE(IsWellFormed(TwoArrows()));
    // Every entry spoils one thing in a board that is otherwise valid. The offsets {0, 3} would
    // make arrow 1 read entries 3 and 4 of a list that ends at 3, and picture cell 6 is one past
    // the last of the 2 x 3 grid.
    const std::vector<std::pair<const char*, void (*)(LinesGameplayData&)>> breaks = {
        {"a list too short", [](LinesGameplayData& board) { board.ArrowLengths = {2}; }},
        {"a count beyond the lists", [](LinesGameplayData& board) { board.ArrowCount = 3; }},
        {"an offset past the positions", [](LinesGameplayData& board) { board.ElementOffsets = {0, 3}; }},
        {"a negative offset", [](LinesGameplayData& board) { board.ElementOffsets = {-1, 2}; }},
        {"a one-cell arrow", [](LinesGameplayData& board) { board.ArrowLengths = {1, 2}; }},
        {"a cell off the grid", [](LinesGameplayData& board) { board.Positions[3] = {1, 3}; }},
        {"cells that do not touch", [](LinesGameplayData& board) { board.Positions[1] = {1, 2}; }},
        {"a shared cell", [](LinesGameplayData& board) { board.Positions[2] = {0, 1}; }},
        {"no such direction", [](LinesGameplayData& board) { board.HeadDirections = {0, 7}; }},
        {"a picture cell off the grid", [](LinesGameplayData& board) { board.PixelIndices = {0, 2, 1, 6}; }},
        {"colours that do not match the cells", [](LinesGameplayData& board) { board.Colors = {1}; }},
    };
    for (const auto& [name, spoil] : breaks) {
        LinesGameplayData board = TwoArrows();
        spoil(board);
        EXPECT_FALSE(IsWellFormed(board)) << name;
        // Clearing has to refuse the same boards by itself, since callers may hand it one that was
        // not checked first.
        EXPECT_FALSE(ClearLinesInWaves(board)) << name;
    }
}

using BakedLinesLevels = EngineTest;

TEST_F(BakedLinesLevels, ThirtyBoardsClimbFromAboutTenArrowsToAHundredAndFifty) {
    const Ref<LinesEventData> event = ReadAsset<EventDataModel>("LinesTangleTrail").As<LinesEventData>();
    ASSERT_TRUE(event);
    List<std::string> ids;
    for (const LinesStage& stage : event->Stages) ids.AddRange(stage.Levels);
    ASSERT_EQ(ids.Count(), 30);
    HashSet<std::string> distinct;
    distinct.AddRange(ids);
    EXPECT_EQ(distinct.Count(), 30);
    int smallest = INT32_MAX;
    int largest = 0;
    for (const std::string& id : ids) {
        const Ref<LevelData> level = ReadAsset<LevelData>(id);
        ASSERT_TRUE(level->IsLinesLevel()) << id;
        const auto waves = ClearLinesInWaves(*level->LinesData);
        ASSERT_TRUE(waves) << id;
        EXPECT_GE(waves->size(), 3u) << id;
        smallest = std::min(smallest, level->LinesData->ArrowCount);
        largest = std::max(largest, level->LinesData->ArrowCount);
    }
    EXPECT_LE(smallest, 14);
    EXPECT_GE(largest, 120);
}

/// The sides of a cell that its neighbours along the arrow lie on, as the sprites are named: "u", "dr", ...
std::string SidesOf(vec2int cell, std::initializer_list<const vec2int*> neighbours) {
    std::string sides;
    // The sides are tried in a fixed order, so the name does not depend on which neighbour comes
    // first: one to the right and one below give "dr" either way. A null neighbour adds nothing,
    // which leaves one letter at the ends of an arrow.
    for (const auto& [side, dx, dy] : {std::tuple{'u', 0, 1}, {'d', 0, -1}, {'l', -1, 0}, {'r', 1, 0}}) {
        for (const vec2int* near : neighbours) {
            if (near && near->x == cell.x + dx && near->y == cell.y + dy) sides += side;
        }
    }
    return sides;
}

TEST_F(BakedLinesLevels, EverySegmentOfEveryBoardGetsTheShapeOfItsOwnBends) {
    const Ref<FatArrowsConfig> config = ReadAsset<FatArrowsConfig>("FatArrowsConfig");
    const Ref<LinesEventData> event = ReadAsset<EventDataModel>("LinesTangleTrail").As<LinesEventData>();
    for (const LinesStage& stage : event->Stages) {
        for (const std::string& id : stage.Levels) {
            const LinesGameplayData& board = *ReadAsset<LevelData>(id)->LinesData;
            for (int arrow = 0; arrow < board.ArrowCount; ++arrow) {
                const int first = board.ElementOffsets[arrow];
                const int length = board.ArrowLengths[arrow];
                for (int k = 0; k < length; ++k) {
                    // The index counts from the arrow's own tail. Without the bounds, a look past
                    // either end would read a cell of another arrow from the shared list.
                    const auto at = [&](int index) -> const vec2int* {
                        return index >= 0 && index < length ? &board.Positions[first + index] : nullptr;
                    };
                    const vec2int cell = board.Positions[first + k];
                    const auto point = [](const vec2int* near) {
                        return near ? Vector2Int(near->x, near->y) : FatArrowsUtils::NoNeighbour;
                    };
                    const int mask = FatArrowsUtils::GetSegmentMask(
                        {cell.x, cell.y}, point(at(k - 1)), point(at(k - 2)), point(at(k + 1)), point(at(k + 2)));
                    const auto tile = config->GetTileDataFromMask(mask);
                    const auto overlay = config->GetArrowDataFromMask(mask, k == length - 1);
                    ASSERT_TRUE(tile && overlay) << id << " mask " << mask;
                    EXPECT_EQ(tile->ColoredSprite.Key(), "lines/tile_" + SidesOf(cell, {at(k - 1), at(k + 1)}))
                        << id << " arrow " << arrow << " cell " << k;
                    // Only the head must carry an overlay sprite; for the other cells the overlay
                    // entry is enough.
                    if (k == length - 1) EXPECT_TRUE(overlay->ColoredSprite) << id << ": a head shows its chevron";
                }
            }
        }
    }
}

}  // namespace

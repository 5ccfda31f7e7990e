/*
 * Checks how a board is built from level data, how saved progress is put back on it, and which
 * arrows block or join a moving line. A typical test draws rows as text, sets links or long arrows
 * on Data, calls Build and reads the entities that result. The builder and the rule helpers work
 * on the same Level and Cells contexts, which the fixture holds. Ids number the cells from the top
 * row down and skip the holes drawn as '.', while grid positions count y from the bottom.
 */
#include "ecs/easter_baskets_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_paths.h"
#include "engine/core/random.h"
#include "events/book/book_event.h"
#include "levels/board_builder.h"
#include "levels/level_start_data.h"
#include "playerdata/model/level_progress.h"
#include "scripted/scriptable_events_factory.h"
#include "support/drawn_board.h"
#include "support/service_test.h"

namespace {

using namespace Code;
using enum ArrowDirection;

class BoardRulesTest : public ServiceTest {
protected:
    // Links and long arrows already on Data survive the drawing, so a test may set them first. A
    // test that changes the drawn cells themselves has to draw first and then call the Build
    // without rows.
    void Build(const List<std::string>& rows) {
        DrawBoard(*Data, rows);
        Build();
    }

    void Build() { BuildPlayed(true); }

    // The old cells go first, so that ids and counts describe this board alone.
    void BuildPlayed(bool useBigArrows) {
        Cells.Reset();
        Level.ReplaceLevelData(Data);
        BoardBuilder::CreateArrows(*Data, useBigArrows, Level, Cells);
    }

    // The id has to be on the board, since the lookup's result is dereferenced.
    LevelImageEntity& Cell(int id) const { return *Cells.GetEntityWithUniqueId(id); }

    ArrowGroup GroupOf(int id) const {
        ArrowGroup group;
        EcsExtensions::FillLinkedArrowsList(id, group, Level, Cells);
        return group;
    }

    LevelContext& Level = Get<LevelContext>();
    LevelImageContext& Cells = Get<LevelImageContext>();
    Ref<LevelData> Data = New<LevelData>();
};

TEST_F(BoardRulesTest, OnlyALockedArrowOfAnotherGroupBlocks) {
    // Tapped is an id, but Wall is a place: the column for a sideways arrow, the row from the
    // bottom for an upward one. In "upwards" the tapped '^' has id 1 and the '>' above it stands
    // in row 2. In the two-row case the linked arrows meet walls 3 and 2 steps away, and the
    // nearer one gives 2.
    const struct {
        const char* Name;
        List<std::string> Rows;
        List<CellLink> Links;
        List<LongArrow> LongArrows;
        int Tapped;
        std::optional<int> Wall;
    } cases[] = {
        {"holes and arrowless cells", {">.o."}, {}, {}, 0, {}},
        {"the nearest of two", {"^v.<"}, {}, {}, 2, 1},
        {"upwards", {">", ".", "^"}, {}, {}, 1, 2},
        {"its own linked cell", {"><"}, {{{0, 1}}}, {}, 0, {}},
        {"the nearest for any linked cell", {">..^", ">.^."}, {{{0, 2}}}, {}, 0, 2},
        {"a long arrow's body", {".o", ">o"}, {}, {{Up, None, {{1, 1}, {1, 0}}}}, 1, 1},
        {"an arrowless cell is always free", {"o^"}, {}, {}, 0, {}},
    };
    for (const auto& test : cases) {
        Data->Links = test.Links;
        Data->LongArrows = test.LongArrows;
        Build(test.Rows);
        const PathTest path = PositionExtensions::HasArrowInPath(Level, Cells, GroupOf(test.Tapped));
        // Wall is read only when Blocked is set; a free path compares as an empty optional.
        EXPECT_EQ(path.Blocked ? std::optional(path.Wall) : std::nullopt, test.Wall) << test.Name;
    }
}

TEST_F(BoardRulesTest, ALineStopsBeforeWhatCannotLeaveAlone) {
    const auto lineFrom = [&](int id, bool forward) {
        ArrowGroup line;
        EcsExtensions::FillSameDirectionArrowsList(Cell(id), line, Level, Cells, forward);
        return line.Ids;
    };
    Build({">.>o>^>"});
    // The walk crosses the hole, takes in the arrowless cell 2 and stops before the '^', which is
    // id 4.
    EXPECT_EQ(lineFrom(0, true), (List<int>{1, 2, 3}));

    Data->Links = {{{2, 3}}};
    Build({">>>>>"});
    // The link of 2 and 3 stops the walk forward, but not the walk back from 4.
    EXPECT_EQ(lineFrom(0, true), (List<int>{1}));
    EXPECT_EQ(lineFrom(4, false), (List<int>{3, 2, 1, 0}));

    Data->Links = {};
    Data->LongArrows = {{Right, None, {{2, 0}, {1, 0}}}};
    Build({">oo>"});
    // Nothing joins from behind the long arrow, nor from its own head at id 2, although a matching
    // arrow lies ahead of both.
    EXPECT_TRUE(lineFrom(0, true).IsEmpty());
    EXPECT_TRUE(lineFrom(2, true).IsEmpty());

    // An egg leaves alone, an ingredient only with the rest of it.
    Data->LongArrows = {};
    Build({">o>"});
    Cell(1).ReplaceEasterEggBasketIndex(0);
    EXPECT_EQ(lineFrom(0, true), (List<int>{1, 2}));
    const auto book = Get<ScriptableEventsFactory>().Create<BookEvent>();
    book->Data = New<BookEventData>();
    book->Data->EventMechanic = EventMechanic::HalloweenCauldron;
    // The board is not rebuilt here: the same egg counts as an ingredient once the level has a
    // cauldron event.
    Level.ReplaceBookEvent(book);
    EXPECT_TRUE(lineFrom(0, true).IsEmpty());
}

TEST_F(BoardRulesTest, ColoursAreSaturatedAndAveragedOverALink) {
    DrawBoard(*Data, {"^^^^"});
    // The linked greys 10, 10 and 11 average to 10. The last colour has the channels 60, 130 and
    // 200. Doubling its saturation reaches the limit, so the lowest falls to 0, the middle one
    // keeps its halfway place at 100, and the alpha stays as it was.
    Data->SourceColors = {0xFF0A0A0A, 0xFF0A0A0A, 0xFF0B0B0B, 0x803C82C8};
    Data->Links = {{{0, 1, 2}}};
    Data->Saturation = 2;
    Build();
    EXPECT_EQ(Cell(2).AverageColor32().Pack(), 0xFF0A0A0Au);
    EXPECT_EQ(Cell(3).Color32().Pack(), 0x800064C8u);
    // One arrow stands for the three linked cells, and the free cell has its own.
    EXPECT_EQ(Cells.GetGroup(LevelImageMatcher::DataArrow).Count(), 2);

    // Halved, the green of this red falls on 128.5, and goes to the even byte.
    Data->SourceColors[0] = 0xFF0002FF;
    Data->Saturation = 0.5f;
    Build();
    // The lowest channel lands on 127.5 and goes to the even 128 as well, so both bytes read 80 in
    // hex.
    EXPECT_EQ(Cell(0).Color32().Pack(), 0xFF8080FFu);
}

TEST_F(BoardRulesTest, EveryLinkKeepsAnArrowWhenTwoShareACell) {
    DrawBoard(*Data, {"^^^^"});
    Data->Links = {{{0, 1}}, {{1, 2}}};
    const auto carriers = [&](const CellLink& link) {
        return link.LinkedCells.CountIf([&](int id) { return Cell(id).isDataArrow(); });
    };
    // The random draws decide which cells carry an arrow, so several seeds are tried. The limit of
    // 3 includes the unlinked cell 3, which leaves at most two carriers among the three linked
    // cells.
    for (uint64_t seed = 0; seed < 16; ++seed) {
        Random::Seed(seed);
        Build();
        EXPECT_GE(carriers(Data->Links[0]), 1) << seed;
        EXPECT_GE(carriers(Data->Links[1]), 1) << seed;
        EXPECT_LE(Cells.GetGroup(LevelImageMatcher::DataArrow).Count(), 3) << seed;
        EXPECT_TRUE(Cell(3).isDataArrow()) << seed;
        EXPECT_EQ(*Level.LevelLinks().Find(1), 1) << seed;
    }
}

TEST_F(BoardRulesTest, WithoutBigArrowsEveryCellCarriesAndTheDrawsAfterTheBoardStayTheSame) {
    DrawBoard(*Data, {"^^^^^"});
    Data->SourceColors = {0xFF0A0A0A, 0xFF0A0A0A, 0xFF0A0A0A, 0xFF0B0B0B, 0xFF0C0C0C};
    Data->Links = {{{0, 1}}, {{2, 3, 4}}};
    for (uint64_t seed = 0; seed < 8; ++seed) {
        Random::Seed(seed);
        BuildPlayed(true);
        // The draw that follows each build is compared. Both modes must use up the same number of
        // draws, or later random results would depend on the option.
        const int afterBigArrows = Random::Range(0, 1 << 30);
        Random::Seed(seed);
        BuildPlayed(false);
        EXPECT_EQ(Random::Range(0, 1 << 30), afterBigArrows) << seed;
        EXPECT_EQ(Cells.GetGroup(LevelImageMatcher::DataArrow).Count(), 5) << seed;
        EXPECT_TRUE(Level.LevelLinks().IsEmpty()) << seed;
        // The link's greys 10, 11 and 12 still average to 11, although no big arrow is made.
        EXPECT_EQ(Cell(4).AverageColor32().Pack(), 0xFF0B0B0Bu) << seed;
    }
}

TEST_F(BoardRulesTest, DamagedLevelDataLosesOnlyTheDamagedParts) {
    DrawBoard(*Data, {"^^^"});
    // The added indices are two places off the board, -1 and 3, and two repeats. Direction 9 does
    // not exist, which costs cell 2 its arrow and leaves two. The link of 0 and 2 thereby loses a
    // partner, and 99 was never a cell.
    Data->CellIndices.AddRange(List<short>{-1, 3, 0, 1});
    Data->CellArrowDirections = {0, 0, 9, 0, 0, 0};
    Data->Links = {{{0, 2}}, {}, {{0, 99}}};
    Data->LongArrows = {{Up, None, {{0, 0}, {0, 7}}}, {Up, None, {}}};
    Data->EasterBasketsCount = 5;
    Data->EasterBasketSize = {1, 1};
    // Place 77 is off the board and the second 1 is a repeat, so one basket remains of the five
    // announced.
    Data->EasterBasketIndices = {77, 1, 1};
    Build();
    BoardBuilder::CreateEasterBaskets(*Data, Get<EasterBasketsContext>());
    EXPECT_EQ(Cells.GetGroup(LevelImageMatcher::DataArrow).Count(), 2);
    EXPECT_TRUE(Level.LevelLinks().IsEmpty());
    EXPECT_FALSE(Cell(0).hasLongArrow());
    EXPECT_EQ(Get<EasterBasketsContext>().Count(), 1);

    Data->Width = 0;
    EXPECT_ANY_THROW(BoardBuilder::Validate(*Data));
}

TEST_F(BoardRulesTest, ASaveRestoresOnlyWhatTheBoardHas) {
    Build({"^^^^"});
    LevelProgress progress;
    progress.OpenedCells = progress.GoldCells = progress.TimerCells = {{9, 9}};
    progress.BombCells = {{{0, 0}}, {{-1, 0}}};
    // Cell 0 is also listed as a bomb, and id 40 is not on this board of four.
    progress.HardSecretCells = {{0, {1, 2}}, {1, {1, 2}}, {40, {0, 0}}};
    progress.BlockedAreas[1].IsUnlocked = true;
    // The sizes cut the index list into runs: area 0 gets cell 0, area 1 gets 1 and 2, area 2 gets
    // 3 and 50. The last run is shorter than its size and 50 is off the board, yet cell 3 must
    // stay locked.
    Data->BlockedAreaSizes = {1, 2, 5};
    Data->BlockedAreaIndices = {0, 1, 2, 3, 50};

    BoardBuilder::RestoreCells(progress, Cells);
    BoardBuilder::RestoreHardSecrets({}, progress, Cells);
    BoardBuilder::RestoreBlockedAreas(*Data, progress, Cells);
    EXPECT_FALSE(Cell(0).isSecretArrow()) << "a bomb cell is never secret";
    EXPECT_EQ(Cell(1).secretArrowStage().Current, 1);
    EXPECT_FALSE(Cell(2).hasBlockedByArea());
    EXPECT_EQ(Cell(3).blockedByArea().AreaIndex, 2);
}

TEST_F(BoardRulesTest, LongArrowsKnowTheirWayToEitherEnd) {
    // Points run from head to tail. The second arrow has no head direction, so its first cell
    // counts as a link and not as a head. The third is a single cell that is both ends, and there
    // the tail's Down wins over the head's Up.
    Data->LongArrows = {{Up, Right, {{2, 5}, {2, 4}, {3, 4}}}, {None, Left, {{1, 0}, {0, 0}}}, {Up, Down, {{0, 2}}}};
    Build({"..o.", "..oo", "....", "o...", "....", "oo.."});
    const auto at = [&](int x, int y) -> LevelImageEntity& { return *Cells.GetEntityWithGridPosition({x, y}); };
    const struct {
        Vector2Int Point;
        bool IsHead, IsTail;
        ArrowDirection Direction, LinkHeadDir, LinkTailDir;
    } cases[] = {
        {{2, 5}, true, false, Up, None, Down},    {{2, 4}, false, false, None, Up, Right},
        {{3, 4}, false, true, Right, Left, None}, {{1, 0}, false, false, None, None, Left},
        {{0, 0}, false, true, Left, Right, None}, {{0, 2}, true, true, Down, None, None},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.Point.x) + "," + std::to_string(test.Point.y));
        const LevelImageEntity& cell = at(test.Point.x, test.Point.y);
        const auto& arrow = cell.longArrow();
        EXPECT_EQ(arrow.IsHead, test.IsHead);
        EXPECT_EQ(arrow.IsTail, test.IsTail);
        EXPECT_EQ(cell.ArrowDirection(), test.Direction);
        EXPECT_EQ(cell.isLongArrowLink(), !test.IsHead && !test.IsTail);
        EXPECT_EQ(arrow.LinkHeadDir, test.LinkHeadDir);
        EXPECT_EQ(arrow.LinkTailDir, test.LinkTailDir);
    }
    EXPECT_EQ(at(2, 4).longArrow().HeadPosition, Vector2Int(2, 5));
    EXPECT_EQ(at(2, 4).longArrow().TailPosition, Vector2Int(3, 4));
}

}  // namespace

/*
 * Plays small boards through the mechanics a book event adds, such as hidden arrows, areas that
 * open by count, baskets and long arrows, and then the first page of each shipped book. A test
 * picks its mechanic with `UseMechanic`, which fills `Start`, lays the special cells out in
 * `Data`, and only then enters the level. Boards are drawn from the top row down, while `Cell`,
 * the "cell" command and the index lists count rows from the bottom, an index being x + y * width.
 * Progress outlives `Reenter`, so many tests leave a level midway, some after changing the saved
 * record, and check what comes back.
 */
#include "play/book_board_test.h"

#include <cstdlib>

#include "content/assets/asset_provider.h"
#include "content/configs/blocked_areas_config.h"
#include "content/configs/booster_type.h"
#include "content/configs/game_config.h"
#include "content/data/long_arrow_skin.h"
#include "ecs/easter_baskets_context.h"
#include "ecs/input_context.h"
#include "ecs/item_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/world/sprite_renderer.h"
#include "events/book/book_event.h"
#include "events/book/book_event_progress.h"
#include "events/event_data_model.h"
#include "foundation/injection/container.h"
#include "levels/level_type.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_factory.h"
#include "states/level/merge_state_machine.h"
#include "states/level/win/level_end_state.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/particle_view.h"
#include "views/level/mechanics/blocked_area_zone_view.h"

using namespace Code;

namespace {

// Asks the container that is current at the moment of the call. `T` must be registered there, as
// the result is dereferenced at once.
template <class T>
T& Get() {
    return *Container::Current()->Resolve<T>();
}

constexpr auto Left = ArrowDirection::Left;
constexpr auto Right = ArrowDirection::Right;

}  // namespace

BookBoardTest::BookBoardTest() {
    PlayerModel& model = Get<PlayerDataController>().Model();
    model.NonRestartCompleteCount = 1000;
    // Gives the whole list its length first, since `Stock` below indexes into it. Tests that spend
    // a booster count down from this 3.
    model.BoostersAmount = List<int>::Filled(BoosterCount, 3);
    Stock(BoosterType::LifeDefense) = 0;
}

// Makes a new event with an empty progress entry under its id, then a book that holds the sprites,
// particles and texts of every mechanic, so that only `EventMechanic` decides which of them come
// into play. The reference returned points into `Start->BookEvent`, so change it before the level
// is entered, and take it anew after another call, which puts a new event there.
BookEventData& BookBoardTest::UseMechanic(EventMechanic mechanic) {
    Start->Type = LevelType::BookEvent;
    Start->BookEvent = Get<ScriptableEventsFactory>().Create<BookEvent>();
    Get<PlayerDataController>().Model().BookEventsProgress.Set(Start->BookEvent->RemoteID, New<BookEventProgress>());
    BookEventData& book = *(Start->BookEvent->Data = New<BookEventData>());
    book.EventMechanic = mechanic;
    book.LongArrowSkinId = "long_arrow_chain";
    book.HardSecretSkinId = "hard_secret_ice";
    book.ArrowSprite = Sprite("mechanics/ribbon_tile");
    book.ArrowDecorationSpriteHorizontal = Sprite("mechanics/ribbon_horizontal");
    book.ArrowDecorationSpriteVertical = Sprite("mechanics/ribbon_vertical");
    book.TrailParticle = Template<ParticleView>("RibbonTrail");
    book.GlowParticle = Template<ParticleView>("RibbonGlowParticle");
    book.EggSprites = {Sprite("mechanics/egg_rose"),   Sprite("mechanics/egg_mint"), Sprite("mechanics/egg_gold"),
                       Sprite("mechanics/egg_violet"), Sprite("mechanics/egg_sky"),  Sprite("mechanics/egg_coral")};
    book.BasketSpriteFront = Sprite("mechanics/basket_front");
    book.BasketSpriteBack = Sprite("mechanics/basket_back");
    book.EasterEggClickTerm = "mechanic.egg_click";
    book.EasterBasketClickTerm = "mechanic.basket_click";
    book.HalloweenIngredientClickTerm = "mechanic.ingredient_click";
    book.HalloweenCauldronClickTerm = "mechanic.cauldron_click";
    return book;
}

// On this board, five cells wide, the basket's indices 0, 1, 5 and 6 are the corner from (0, 0) to
// (1, 1), and the eggs 4 and 9 stand at (4, 0) and (4, 1). The basket is full with both eggs, and
// its burst reaches one cell beyond its sides.
void BookBoardTest::PlayEggsBesideABasket() {
    UseMechanic(EventMechanic::EasterBoxes);
    Data->UseEasterBaskets = true;
    Data->EasterBasketsCount = Data->EasterBasketExplodeRadius = 1;
    Data->EasterBasketFillCount = 2;
    Data->EasterBasketSize = {2, 2};
    Data->EasterBasketIndices = {0, 1, 5, 6};
    Data->EasterEggsIndices = {4, 9};
    Play({"><><^", "..><^", "..><^"});
}

// Chooses a booster and waits until it is ready for its target; the next "cell" command is the tap
// that spends it.
void BookBoardTest::Use(BoosterType type) {
    Do("press BoosterButtonView/" + ToString(type));
    Do("wait 0.7");
}

// Returns the model's own entry, so that a test can set the amount through it as well as read it.
int& BookBoardTest::Stock(BoosterType type) const {
    return Get<PlayerDataController>().Model().BoostersAmount[type];
}

// Draws the board as text, top row first, with a slash between rows. A cell is '#' until its arrow
// is unlocked, so hidden arrows and eggs show as '#', and an arrow turns to '.' as it sets off,
// not when it lands. Cell (x, y) stands at (Height - 1 - y) * (Width + 1) + x.
std::string BookBoardTest::Covered() const {
    std::string rows;
    for (int y = Data->Height - 1; y >= 0; --y) {
        for (int x = 0; x < Data->Width; ++x) {
            const auto cell = Get<LevelImageContext>().GetEntityWithGridPosition({x, y});
            rows += cell && !cell->isUnlockedArrow() ? '#' : '.';
        }
        if (y > 0) rows += '/';
    }
    return rows;
}

// The arrow at (1, 1) is the only one with neighbours on all four sides, so it alone starts
// hidden. Tapping it then does nothing and counts no error. The arrow at (0, 0) touches it only at
// a corner, so its going leaves it hidden; the one at (1, 2) opens its upper side, and the same
// tap now sends it off.
TEST_F(BookBoardTest, ASecretShowsItsArrowOnceASideOpens) {
    UseMechanic(EventMechanic::Secret);
    Play({"^^^", "<^>", "vvv"});
    EXPECT_FALSE(Cell(1, 2).isSecretArrow());
    Do("cell 1 1");
    Do("cell 0 0");
    EXPECT_TRUE(Cell(1, 1).isSecretArrow());
    EXPECT_EQ(Progress().Errors, 0);
    Do("cell 1 2");
    Do("cell 1 1");
    EXPECT_EQ(Covered(), "#.#/#.#/.##");
}

TEST_F(BookBoardTest, AHardSecretWearsDownAndKeepsItsStage) {
    UseMechanic(EventMechanic::HardSecret);
    // Index 4 on a board three cells wide is (1, 1), hidden with two stages. Each neighbour that
    // flies off takes one stage away: 2 to 1 with (1, 2), and 1 to 0 with (0, 1).
    Start->HardSecretData = {.Valid = true, .SecretCellsData = {{4, 2}}};
    Play({"^^^", "<^>", "vvv"});
    Do("cell 1 2");
    Reenter();
    EXPECT_EQ(Cell(1, 1).secretArrowStage().Current, 1);
    Do("cell 0 1");
    EXPECT_EQ(Cell(1, 1).secretArrowStage().Current, 0);

    // Puts a value in the saved record that play on two stages could not reach. The level must
    // still open with the cell hidden, and the next neighbour to go must open the cell and drop
    // its record instead of counting down from 99.
    Progress().HardSecretCells->At(4) = {99, 2};
    Reenter();
    EXPECT_TRUE(Cell(1, 1).isSecretArrow());
    Do("cell 2 1");
    EXPECT_FALSE(Cell(1, 1).isSecretArrow());
    EXPECT_TRUE(Progress().HardSecretCells->IsEmpty());
    Do("solve");
    EXPECT_EQ(Substate(), "LevelEndState");
}

TEST_F(BookBoardTest, AreasOpenInTurnEvenWhenTheLevelIsLeftMeanwhile) {
    UseMechanic(EventMechanic::LockedAreas);
    Data->UseBlockedAreas = true;
    // The sizes cut the one index list into areas in order: the first takes cells 1 and 2, the
    // second cell 3.
    Data->BlockedAreaSizes = {2, 1};
    Data->BlockedAreaIndices = {1, 2, 3};
    Data->BlockedAreaUnlockCounts = {1, 1};
    Play({"^^^^"});
    // Even with the saved record of the areas emptied, the level in play keeps them closed, so the
    // tap on (1, 0) below moves nothing.
    Progress().BlockedAreas.Clear();
    Do("cell 1 0");
    EXPECT_EQ(Covered(), "####");

    Do("cell 0 0");
    EXPECT_TRUE(Get<InputContext>().isAnimatingBlockZones());
    // Leaves while the first area is still opening. On return that area is open at once, while the
    // second, whose count the same single arrow has met, waits its turn and opens with no further
    // tap.
    Reenter();
    EXPECT_FALSE(Cell(1, 0).hasBlockedByArea());
    EXPECT_TRUE(Cell(3, 0).hasBlockedByArea());
    Do("wait 3");
    EXPECT_FALSE(Cell(3, 0).hasBlockedByArea());
}

TEST_F(BookBoardTest, AZoneOpeningWhenTheLevelIsLeftLeavesTheNextLevelsZonesAlone) {
    UseMechanic(EventMechanic::LockedAreas);
    Data->UseBlockedAreas = true;
    Data->BlockedAreaSizes = {1, 1};
    Data->BlockedAreaIndices = {1, 3};
    Data->BlockedAreaUnlockCounts = {1, 99};
    Play({"^^^^"});
    // Leaves at two points of the opening, early and late, as different steps of it may be pending
    // at each. The level left behind must not go on to act on the views of the one entered after
    // it.
    for (const double away : {0.3, 1.0}) {
        // Both records go, so that the level is entered with its arrow at (0, 0) back and its
        // first area closed, as in the round before.
        Progress().BlockedAreas.Clear();
        Progress().OpenedCells.Clear();
        Reenter();
        Do("cell 0 0");
        Do(Format("wait {0}", away));
        ASSERT_TRUE(Get<InputContext>().isAnimatingBlockZones()) << away;
        Reenter();
        Do("wait 3");
        // Views are looked up by the area's place in the list, so 1 is the area with a count of
        // 99, which one arrow cannot open. Its cloud must still be there once an opening begun in
        // the earlier level would have run out.
        const auto zone = Level().blockedAreaZoneViews().Views.GetOr(1);
        EXPECT_TRUE(zone && zone->Self().ActiveInHierarchy()) << "left after " << away << " s";
        EXPECT_FALSE(Get<InputContext>().isAnimatingBlockZones());
    }
}

// Before an area opens the camera moves onto it, and comes to rest there as every other view of the board does: where
// the board goes on past the view, the bars' grounds and the window's sides fall between two lines of tiles, never
// through the middle of one, and the area shows between the bars.
TEST_F(BookBoardTest, TheCameraOnAnAreaAboutToOpenRestsBetweenTheLines) {
    ASSERT_TRUE(Configs().BlockedAreasConfig->MoveCameraOnUnlock);
    // A board that opens whole with a small area in a corner, and a tall one with an area along its side and one at
    // its top.
    const struct {
        int Width;
        int Height;
        Vector2Int From;
        Vector2Int To;
    } boards[] = {{8, 10, {0, 0}, {2, 2}}, {14, 36, {0, 12}, {2, 23}}, {14, 36, {5, 30}, {9, 35}}};
    for (const auto& board : boards) {
        Data->UseBlockedAreas = true;
        // `Data` is the same object for each board, so the cells of the board before have to go
        // before new ones are added.
        Data->BlockedAreaIndices.Clear();
        for (int y = board.From.y; y <= board.To.y; ++y) {
            for (int x = board.From.x; x <= board.To.x; ++x)
                Data->BlockedAreaIndices.Add(static_cast<short>(x + y * board.Width));
        }
        Data->BlockedAreaSizes = {Data->BlockedAreaIndices.Count()};
        Data->BlockedAreaUnlockCounts = {1};
        // Up arrows, whose top row flies free; the area opens on the first of them.
        // and one more on a lane to the middle, beside the areas, that play opens on.
        const List<std::string> rows = WithAMoveAt(
            List<std::string>::Filled(board.Height, std::string(board.Width, '^')), board.Width - 2, board.Height / 2);
        // The tapped arrow must lie in the top row and outside the area. An area that starts at
        // column 0 leaves the last column free, and the one in columns 5 to 9 leaves column 0
        // free.
        const int free = board.From.x == 0 ? board.Width - 1 : 0;
        for (const Vector2Int window : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            SCOPED_TRACE(testing::Message() << board.Width << "x" << board.Height << " area from " << board.From.x
                                            << "," << board.From.y << " on " << window.x << "x" << window.y);
            Screen::SetWindowSize(window.x, window.y);
            // A fresh page, as the page keeps the level's progress.
            UseMechanic(EventMechanic::LockedAreas);
            Play(rows);
            Do("wait 3");
            Do(Format("cell {0} {1}", free, board.Height - 1));
            Do("wait 3");
            ASSERT_FALSE(Get<InputContext>().isAnimatingBlockZones());
            ASSERT_FALSE(Cell(board.From.x, board.From.y).hasBlockedByArea());
            const EdgeTiles cut = EdgeTilesCut(*Data);
            // `Top` and `Bottom` say how many rows lie past the view, so only the part beyond a
            // whole row counts: 2.05 rows is 0.05 off a line and passes, while 2.5 cuts a row in
            // half and fails.
            for (const std::optional<float> end : {cut.Top, cut.Bottom}) {
                if (end) EXPECT_LE(OffBetweenLines(*end), 0.1f) << "the bar's ground falls between two rows";
            }
            // `Left` and `Right` are already distances from the nearest line, so they are compared
            // as they are.
            for (const std::optional<float> side : {cut.Left, cut.Right}) {
                if (side) EXPECT_LE(*side, 0.1f) << "the window's side falls between two columns";
            }
            const Rect shown = Get<GameVariables>().ScreenRect;
            // Tiles are centred on whole coordinates, so the area reaches half a tile past its
            // first and last cells: rows 12 to 23 fill 11.5 to 23.5.
            const Rect area = Rect::Between(Vector2(board.From) - 0.5f, Vector2(board.To) + 0.5f);
            for (int axis = 0; axis < 2; ++axis) {
                const float overlap =
                    std::min(shown.Max()[axis], area.Max()[axis]) - std::max(shown.Min[axis], area.Min[axis]);
                // The overlap need be no more than the smaller of the two sizes, as an area larger
                // than the view can only fill it. The 0.1 allows for the camera's rest being
                // slightly off.
                EXPECT_GE(overlap, std::min(area.Size[axis], shown.Size[axis]) - 0.1f)
                    << "the area shows, way " << axis;
            }
        }
    }
}

// Quick solve wins with arrows still on the board, and so perhaps with an area that they never opened.
TEST_F(BookBoardTest, AWinWithAnAreaStillClosedLiftsItsCloud) {
    UseMechanic(EventMechanic::LockedAreas);
    Data->UseBlockedAreas = true;
    Data->BlockedAreaSizes = {1};
    Data->BlockedAreaIndices = {3};
    // One arrow flown cannot meet a count of 99, so only the win itself can lift the cloud.
    Data->BlockedAreaUnlockCounts = {99};
    Play({"^^^^"});
    Do("cell 0 0");
    const Handle<BlockedAreaZoneView> cloud = Level().blockedAreaZoneViews().Views.GetOr(0);
    ASSERT_TRUE(cloud && cloud->Self().ActiveInHierarchy());

    // Enters the end state directly, with three arrows left and the area closed, as a quick solve
    // may. The handle taken above stays for looking at the cloud once the level has dropped it
    // from its views.
    Get<MergeStateMachine>().Enter<LevelEndState>(LevelEndPayload{});
    Do("wait 4");
    EXPECT_FALSE(cloud->Self().ActiveInHierarchy());
    EXPECT_FALSE(Level().blockedAreaZoneViews().Views.GetOr(0));
    EXPECT_FALSE(Cell(3, 0).hasBlockedByArea());
    EXPECT_EQ(Covered(), "....");
}

TEST_F(BookBoardTest, ABasketKeepsItsEggsAndClearsItsSurroundingsWhenFull) {
    PlayEggsBesideABasket();
    Use(BoosterType::Hammer);
    Do("cell 4 0");
    EXPECT_EQ(Stock(BoosterType::Hammer), 3) << "an egg is no target";

    // Collects the egg and leaves before it reaches the basket. The egg must be counted already,
    // or leaving at this moment would lose it.
    Do("cell 4 0");
    Reenter();
    EXPECT_EQ(Progress().EasterBaskets.At(0).CurrentAmount, 1) << "it was still on its way";
    // Sprite index 77 lies past the six egg sprites of the book. The level must open with it all
    // the same, and the basket must still answer a tap with its text.
    Progress().EasterBaskets.At(0).EggsSpriteIndices = {77};
    Reenter();
    Do("cell 1 1");
    EXPECT_NE(Do("screen")["texts"].dump().find("Collect 2 eggs"), std::string::npos);

    Do("cell 4 1");
    Do("wait 2");
    // Column 5 does not exist here, but 5 + 0 * 5 gives index 5, which is the basket's cell (0,
    // 1). The full basket must not burst from this tap beside the board.
    Do("cell 5 0");
    EXPECT_EQ(Covered(), "#####/..##./..##.") << "beside the board there is no basket";
    Do("cell 1 1");
    // The basket covers columns and rows 0 to 1, so a reach of one clears up to column 2 and row
    // 2: three arrows in the top row and the one at column 2 in each row below.
    EXPECT_EQ(Covered(), "...##/...#./...#.");
    Do("wait 2");
    Reenter();
    // A basket is found by the first of its cell indices, here 0. Its entity is still there after
    // the burst, but without a view.
    EXPECT_FALSE(Get<EasterBasketsContext>().GetEntityWithCellIndex(0)->hasEasterBasketView());
}

// A basket's burst reaches past its own eggs to another basket's egg, and leaves it for the player to tap into that
// basket.
TEST_F(BookBoardTest, ABasketsBurstLeavesAnotherBasketsEggToBeCollected) {
    UseMechanic(EventMechanic::EasterBoxes);
    Data->UseEasterBaskets = true;
    Data->EasterBasketsCount = 2;
    Data->EasterBasketFillCount = Data->EasterBasketExplodeRadius = 1;
    Data->EasterBasketSize = {2, 2};
    Data->EasterBasketIndices = {0, 1, 7, 8, 5, 6, 12, 13};
    // Eggs go to the baskets in list order, one each here, so each lies beside the other's basket:
    // index 4, at (4, 0), belongs to the left basket and index 2, at (2, 0), to the right one. The
    // left basket's burst thus covers an egg that is not its own.
    Data->EasterEggsIndices = {4, 2};
    Play({"^^^^^^^", "..^^^..", "..^^^.."});
    Do("cell 4 0");
    Do("wait 2");
    ASSERT_EQ(Progress().EasterBaskets.At(0).CurrentAmount, 1);
    Do("cell 1 1");
    Do("wait 2");
    EXPECT_EQ(Covered(), "...####/...##../..##...") << "the egg at (2, 0) stays";
    Do("cell 2 0");
    Do("wait 2");
    // The right basket is stored under 5, its first cell index. Had the burst taken the egg at (2,
    // 0), this basket could not fill.
    EXPECT_EQ(Progress().EasterBaskets.At(5).CurrentAmount, 1);
}

// A picture too wide to open whole opens with each basket beside it whole in view or out of it, not cut at a side of
// the window, and with one of them in view where it can be.
TEST_F(BookBoardTest, APictureCutAtItsSidesOpensWithItsBasketsWholeOrOutOfView) {
    constexpr int Width = 22, Height = 30;
    const List<std::string> rows = List<std::string>::Filled(Height, std::string(Width, '^'));
    // Gives the four cell indices of a basket two by two whose lower left cell is (x, y), in the
    // order the other boards list them: the lower row, then the upper.
    const auto basketAt = [](int x, int y) {
        return List<short>{static_cast<short>(x + y * Width), static_cast<short>(x + 1 + y * Width),
                           static_cast<short>(x + (y + 1) * Width), static_cast<short>(x + 1 + (y + 1) * Width)};
    };
    for (const Vector2Int window : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetWindowSize(window.x, window.y);
        UseMechanic(EventMechanic::EasterBoxes);
        Data->UseEasterBaskets = true;
        Data->EasterBasketsCount = 2;
        Data->EasterBasketFillCount = 3;
        Data->EasterBasketSize = {2, 2};
        Data->EasterBasketIndices = basketAt(4, 14);
        Data->EasterBasketIndices.AddRange(basketAt(17, 16));
        Data->EasterEggsIndices = {static_cast<short>(10 + 14 * Width)};
        Play(rows);
        Do("wait 3");
        ASSERT_TRUE(Get<GameVariables>().StartsCut);
        const Rect shown = Get<GameVariables>().ScreenRect;
        // The baskets span 3.5 to 18.5, which is 15 tiles, so a narrower view cannot hold both,
        // and the count of exactly one below is fair.
        ASSERT_LT(shown.Width(), 15) << "the two baskets could show together";
        int whole = 0;
        // These are the left edges of the baskets at columns 4 and 17, half a tile before their
        // first cells; each basket ends two tiles further on.
        for (const float left : {3.5f, 16.5f}) {
            const bool inside = left >= shown.Min.x - 0.05f && left + 2 <= shown.Max().x + 0.05f;
            const bool outside = left + 2 <= shown.Min.x + 0.05f || left >= shown.Max().x - 0.05f;
            EXPECT_TRUE(inside || outside)
                << "the basket from " << left << " cut by the view from " << shown.Min.x << " to " << shown.Max().x;
            whole += inside ? 1 : 0;
        }
        EXPECT_EQ(whole, 1);
    }
}

TEST_F(BookBoardTest, AFullCauldronIsAFreeMagnet) {
    UseMechanic(EventMechanic::HalloweenCauldron);
    Data->UseEasterBaskets = true;
    Data->EasterBasketsCount = 1;
    Data->EasterBasketSize = {3, 3};
    Data->EasterBasketIndices = {0, 1, 2, 7, 8, 9, 14, 15, 16};
    // On a board seven cells wide the pumpkin covers (3, 0) to (4, 1) and the frog stands at (3,
    // 2). The tap at (4, 1) is not on the pumpkin's first cell, yet all four of its cells must go.
    Data->HalloweenIngredientPlacements = {{HalloweenIngredientType::Pumpkin, {3, 4, 10, 11}},
                                           {HalloweenIngredientType::Frog, {17}}};
    Data->EasterEggsIndices = {3, 17};
    Play({"...^<<>", "...^^^>", "...^^><"});
    Do("cell 4 1");
    Do("cell 3 2");
    EXPECT_EQ(Covered(), "....###/.....##/.....##");
    Do("wait 2");
    // With up and down marked as used, the cauldron's pull takes the left side.
    Progress().UsedMagnetSides = {MagnetSide::Up, MagnetSide::Down};
    Do("cell 1 1");
    Do("wait 3");
    // The three left arrows are gone, and with them the right arrow at (5, 0), which stood in the
    // way of the one at (6, 0). The magnets in stock stay at 3, as the cauldron's pull is free.
    EXPECT_EQ(Covered(), "......#/.....##/.......");
    EXPECT_EQ(Stock(BoosterType::Magnet), 3);
    EXPECT_TRUE(Progress().EasterBaskets.At(0).IsUnlocked);
}

TEST_F(BookBoardTest, ALongArrowGoesWholeByTapHammerOrBomb) {
    UseMechanic(EventMechanic::LongArrows);
    // Puts three arrows at columns 0, 3 and 6, each four cells tall and listed from its head at
    // row 3 down, one each for the tap, the hammer and the bomb.
    for (short x = 0; x < 9; x += 3) {
        Data->LongArrows.Add({.HeadDirection = ArrowDirection::Up, .Positions = {{x, 3}, {x, 2}, {x, 1}, {x, 0}}});
    }
    Play({"^..^..^..^", "o..o..o...", "o..o..o...", "o..o..o..."});
    Do("cell 0 1");
    EXPECT_FALSE(Cell(0, 1).isUnlockedArrow()) << "only an end can be tapped";
    Do("cell 0 3");
    Do("wait 0.4");
    // Takes the particle views while they play, since leaving the level ends their items and they
    // could not be found through the context afterwards.
    const auto sparks = Get<ItemContext>().GetGroup(ItemMatcher::ParticleView).GetEntities().Select([](auto item) {
        return item->ParticleView();
    });
    ASSERT_FALSE(sparks.IsEmpty());
    Reenter();
    EXPECT_TRUE(sparks.All([](auto spark) { return !spark->Self().ActiveSelf(); })) << "leaving takes them back";
    // Unlike a tap, the boosters may hit a cell that is no free end: the hammer a middle one, the
    // bomb the foot. The whole arrow goes either way, which leaves only the single arrow at (9,
    // 3).
    Use(BoosterType::Hammer);
    Do("cell 3 1");
    Use(BoosterType::Bomb);
    Do("cell 6 0");
    EXPECT_EQ(Covered(), ".........#/........../........../..........");
    Do("wait 3");
    EXPECT_EQ(Get<ItemContext>().Count(), 0) << "every particle has ended";
}

TEST_F(BookBoardTest, ALongArrowBurnsCellByCellAtItsOwnPacePastAnOpenCellAndASpeedChange) {
    UseMechanic(EventMechanic::LongArrows);
    Data->LongArrows.Add({.HeadDirection = ArrowDirection::Up, .Positions = {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}});
    Play({"^", "o", "o", "o", "o"});
    Cell(0, 2).isUnlockedArrow(true);  // as a blast may leave it
    Do("wait 0.1");

    Do("cell 0 4");
    // The speed changes only after the arrow has set off, so a burn that read the multiplier as it
    // went would come out four times too fast.
    EcsExtensions::SetArrowAnimationSpeedMultiplier(4);
    // Holds the frame at which each cell below the head stopped flying, from row 3 at place 0 to
    // row 0 at place 3, with -1 for one still burning. If a cell never stops, the loop ends after
    // 120 frames and its -1 fails the checks.
    List<int> burntAt = List<int>::Filled(4, -1);
    for (int frame = 0; frame < 120 && burntAt.Contains(-1); ++frame) {
        for (int y = 3; y >= 0; --y) {
            if (burntAt[3 - y] < 0 && !Cell(0, y).isArrowFlying()) burntAt[3 - y] = frame;
        }
        Driver().RunFrames(1);
    }
    // The multiplier is shared by the whole program, so it has to go back to 1 or later tests
    // would run at the wrong speed.
    EcsExtensions::SetArrowAnimationSpeedMultiplier(1);
    // The first cell goes once the end has torn loose, and each one after it 0.07 s (four frames and a bit) later.
    EXPECT_GE(burntAt[0], 10);
    // At 60 frames a second 0.07 s is 4.2 frames, so the cells should follow the first by about 4,
    // 8 and 13 frames. The margin of 1.1 covers rounding to whole frames, but not the gap that
    // skipping the opened cell would leave.
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(burntAt[i] - burntAt[0], i * 4.2, 1.1) << "cell " << i;
    EXPECT_TRUE(Driver().WaitUntil([] { return EcsExtensions::ActiveArrowTweenCount() == 0; }, 5)) << "it lands";
}

TEST_F(BookBoardTest, ATrainOfSharedWagonsBouncesOrLeavesByItsFreeEnd) {
    UseMechanic(EventMechanic::LongArrows).LongArrowSkinId = "straight_arrow_train";
    const auto skin = Get<AssetProvider>().Load<LongArrowSkinBase>("straight_arrow_train");
    Driver().WaitUntil([&] { return skin.IsResolved(); }, 5);
    // The loaded skin is changed before the level opens, so that each wagon covers two cells and
    // the four-cell train has two of them.
    skin.Result().As<StraightArrowSkin>()->SegmentLength = 2;
    Data->LongArrows = {{Right, Left, {{5, 0}, {4, 0}, {3, 0}, {2, 0}}, true}};
    Play({"^.<oo>.^"});
    const auto isAtRest = [&] {
        return !Cell(2, 0).isArrowFlying() && !Cell(3, 0).isArrowFlying() && !Cell(4, 0).isArrowFlying() &&
               !Cell(5, 0).isArrowFlying();
    };
    // Both ways are blocked, by the arrow at x = 7 and the one at x = 0, so the tap is a mistake
    // and the train bounces.
    Do("cell 4 0");
    EXPECT_EQ(Progress().Errors, 1);
    const Node& engine = Cell(5, 0).LevelArrowView()->Self();
    float farthest = engine.Position().x;
    // Each poll first notes how far the wagon has come and only then asks whether it is at rest,
    // so the peak of the bounce is not missed.
    EXPECT_TRUE(Driver().WaitUntil([&] { return farthest = std::max(farthest, engine.Position().x), isAtRest(); }, 2));
    EXPECT_NEAR(farthest, 5.5f, 0.2f) << "the front of the wagon, at x = 5, stops against the cell at x = 7";
    // The front wagon covers cells 4 and 5, so its centre rests at 4.5. At 5.5 its front edge is
    // at 6.5, where the cell at x = 7 begins.
    EXPECT_EQ(engine.Position(), Vector2(4.5f, 0));

    // With the arrow at x = 0 gone the left way is free, so a tap on the right end sends the train
    // off to the left.
    Do("cell 0 0");
    Do("cell 5 0");
    EXPECT_EQ(Covered(), ".......#");
    EXPECT_TRUE(Driver().WaitUntil(isAtRest, 4));
}

// A train's wrong move moments after a heart was lost costs none, and shows no red, where the one that lost the heart
// flashed it.
TEST_F(BookBoardTest, ATrainsMistakeInTheMomentAfterALostHeartShowsNoRed) {
    // Long enough that the second mistake, which follows as soon as the train is back at rest,
    // still falls within the delay.
    Configs().GameConfig->LifeConsumeDelay = 3;
    UseMechanic(EventMechanic::LongArrows).LongArrowSkinId = "straight_arrow_train";
    Data->LongArrows = {{Right, Left, {{5, 0}, {4, 0}, {3, 0}, {2, 0}}, true}};
    Play({"^.<oo>.^"});
    Level().ReplaceHeartsRemaining(3);
    const auto isAtRest = [&] {
        return !Cell(2, 0).isArrowFlying() && !Cell(3, 0).isArrowFlying() && !Cell(4, 0).isArrowFlying() &&
               !Cell(5, 0).isArrowFlying();
    };
    const SpriteRenderer& square = *Cell(5, 0).LevelArrowView()->Self().Find("Square")->Get<SpriteRenderer>();
    for (const bool isCharged : {true, false}) {
        SCOPED_TRACE(isCharged ? "the mistake that loses a heart" : "the next, within the grace");
        const int hearts = Level().HeartsRemaining();
        const int errors = Progress().Errors;
        float reddest = 0;
        Do("cell 4 0");
        // Red less blue stays near 0 while the square keeps a neutral colour and rises as it turns
        // red. The peak is kept because the flash is over by the time the train rests.
        EXPECT_TRUE(Driver().WaitUntil(
            [&] { return reddest = std::max(reddest, square.Color.R - square.Color.B), isAtRest(); }, 2));
        // Both mistakes are counted as errors; only the heart is spared the second time.
        EXPECT_EQ(Progress().Errors, errors + 1);
        EXPECT_EQ(Level().HeartsRemaining(), isCharged ? hearts - 1 : hearts);
        if (isCharged) {
            EXPECT_GT(reddest, 0.3f) << "a mistake that costs a heart flashes red";
        } else {
            EXPECT_LT(reddest, 0.01f) << "no red on a mistake that costs nothing";
        }
    }
}

// Whoever plays by the driver sees the train as the game does: free at either end while one end is.
TEST_F(BookBoardTest, ATrainWithOneFreeEndIsNoBlunderAtTheOther) {
    UseMechanic(EventMechanic::LongArrows).LongArrowSkinId = "straight_arrow_train";
    // The train's head points left, against the arrow at (0, 0), while its other end at (3, 0) is
    // free to go right.
    Data->LongArrows = {{Left, Right, {{1, 0}, {2, 0}, {3, 0}}, true}};
    Play({">ooo"});
    EXPECT_EQ(Do("blunder")["tapped"], 1) << "only the arrow against the train's front";
    EXPECT_EQ(Progress().Errors, 1);
    EXPECT_FALSE(Cell(1, 0).isUnlockedArrow());
    // Two taps clear the board: the train leaves to the right, and then the lone arrow has its
    // lane. No error is added to the one from the blunder.
    EXPECT_EQ(Do("solve")["tapped"], 2);
    EXPECT_EQ(Progress().Errors, 1);
}

namespace {

// A soak run sets PLIMSOR_TEST_SEED to try other taps.
int Seed() {
    const char* seed = std::getenv("PLIMSOR_TEST_SEED");
    return seed ? std::atoi(seed) : 7;
}

// The first page of each shipped book, with everything that the book gives it.
class BookPageTest : public BookBoardTest, public testing::WithParamInterface<const char*> {
protected:
    // Swaps in the shipped book, then copies into `Start` what its first page gives: the level,
    // the tap chains and, for hard secrets, their cells. `Reenter` comes last, as it opens the
    // level from `Start`; nothing is drawn through `Play`, since the board is the shipped one.
    BookPageTest() {
        UseMechanic(EventMechanic::Secret);  // for the event and its progress; the book's own data replaces the rest
        const auto load = Get<AssetProvider>().Load<EventDataModel>(GetParam());
        Driver().WaitUntil([&] { return load.IsResolved(); }, 5);
        const auto book = Start->BookEvent->Data = load.Result().As<BookEventData>();
        const BookEventPage& page = book->Pages.First();
        Start->LevelId = page.Level;
        Start->CustomTapChains = page.TapChainData;
        if (book->EventMechanic == EventMechanic::HardSecret) {
            Start->HardSecretData = {.Valid = true, .SecretCellsData = page.SecretCellsData};
        }
        Reenter();
    }
};

}  // namespace

TEST_P(BookPageTest, IsWonByTapsAlone) {
    Do("solve");
    Do("wait 3");
    EXPECT_EQ(Substate(), "LevelEndState");
    EXPECT_EQ(Progress().Errors, 0);
}

TEST_P(BookPageTest, IsStillWonAfterRandomTapsAndBoosters) {
    // Random taps make many mistakes, and losing the last heart would end the run before the board
    // can be solved.
    Level().isInfiniteHearts(true);
    const List<std::string> presses{
        "BoosterButtonView/Hint",  "BoosterButtonView/Hammer", "BoosterButtonView/Bomb", "BoosterButtonView/Magnet",
        "BoostersView/MagnetUp",   "BoostersView/MagnetLeft",  "BoostersView/Cancel",    "BoosterButtonView/GlobalHint",
        "BoostersView/MagnetDown", "BoostersView/MagnetRight"};
    RandomStream chance(Seed());
    for (int step = 0; step < 60 && Substate() == "GameplayState"; ++step) {
        // Pressed with `Try`, as a button picked at random may not be on the screen at that
        // moment, which is no failure here.
        Try("press " + presses[chance.Range(0, presses.Count())]);
        Driver().Wait(chance.Range(0.0f, 0.9f));
        Do(Format("tap {0} {1}", chance.Range(40, 410), chance.Range(300, 680)));
        // Refills each booster after every step, so that later presses still find one to spend.
        Get<PlayerDataController>().Model().BoostersAmount = List<int>::Filled(BoosterCount, 1);
    }
    Do("wait 1");
    // The last press may have left a booster waiting for its target, which would take the first
    // tap of "solve".
    Try("press BoostersView/Cancel");
    Do("wait 4");
    // A combo may have paid a reward that waits to be claimed, and the taps that solve the board may fill one more.
    const auto claim = [&] {
        for (int reward = 0; reward < 5; ++reward) {
            const bool opened = Try("press ClaimRewardView/TapToContinue")["ok"] == true;
            if (opened) Do("wait 2");
            if (Try("press ClaimRewardView/Claim")["ok"] == true) {
                Do("wait 2");
            } else if (!opened) {
                return;
            }
        }
    };
    claim();
    Do("solve");
    Do("wait 1");
    claim();
    Do("wait 4");
    EXPECT_EQ(Substate(), "LevelEndState");
}

TEST_P(BookPageTest, IsResumedExactlyWhenLeftInMidFlight) {
    const auto snapshot = [&] {
        Json board = Do("board");
        using Cell = LevelImageMatcher;
        std::vector<std::array<int, 3>> stages;
        for (const auto cell :
             Get<LevelImageContext>().GetGroup(Cell::AllOf(Cell::SecretArrow, Cell::SecretArrowStage))) {
            stages.push_back({cell->GridPosition().x, cell->GridPosition().y, cell->secretArrowStage().Current});
        }
        // The group may list the cells in another order once the level has been entered again, so
        // they are sorted before the two snapshots are compared.
        std::ranges::sort(stages);
        board["stages"] = stages;
        board["gold"] = Progress().CollectedGold;
        return board;
    };
    // The board settles into its frame once the offers' icons have come in, on a fresh open as on a resumed one.
    Do("wait 2");
    Do("solve 5");
    // Taken right after the fifth tap, with arrows perhaps still in the air: what counts is that
    // those moves are already part of the level's state.
    const Json before = snapshot();
    Reenter();
    EXPECT_EQ(Level().LevelStartType(), "continue");
    Do("wait 2");
    Json after = snapshot();
    // Where the board stands on the screen follows the offers running at the time, which may be more on the second
    // open: the arrows' places are compared from the board's first cell, to the pixel that rounding may move them by.
    const auto from_first = [](Json& board, const Json& first) {
        for (Json& cell : board["cells"]) {
            cell["px"] = cell["px"].get<int>() - first["px"].get<int>();
            cell["py"] = cell["py"].get<int>() - first["py"].get<int>();
        }
    };
    Json expected = before;
    // Hands over a copy of the first cell, because the function changes the cells in place. Read
    // from the board itself, the first cell would become 0 on the first step, and a cell at 140
    // with the first at 100 would stay 140 instead of becoming 40.
    from_first(expected, Json(before["cells"][0]));
    from_first(after, Json(after["cells"][0]));
    ASSERT_EQ(after["cells"].size(), expected["cells"].size());
    for (std::size_t i = 0; i < expected["cells"].size(); ++i) {
        Json& cell = after["cells"][i];
        const Json& want = expected["cells"][i];
        EXPECT_LE(std::abs(cell["px"].get<int>() - want["px"].get<int>()), 1) << want.dump();
        EXPECT_LE(std::abs(cell["py"].get<int>() - want["py"].get<int>()), 1) << want.dump();
        // Once within a pixel, the places are made equal, so that the comparison of the whole
        // boards below is exact for everything else.
        cell["px"] = want["px"];
        cell["py"] = want["py"];
    }
    EXPECT_EQ(after, expected);
    Do("solve");
    Do("wait 3");
    EXPECT_EQ(Substate(), "LevelEndState");
}

INSTANTIATE_TEST_SUITE_P(Pages, BookPageTest,
                         testing::Values("BookBigParade", "BookDeepSea", "BookEggHunt", "BookFrozenTreats",
                                         "BookHiddenGarden", "BookSeaChains", "BookSpookyBrew", "BookSweetHearts",
                                         "BookTrainRide"),
                         [](const auto& book) { return std::string(book.param); });

// A hidden arrow cannot be tapped, but the hammer and the bomb break it where it stands. Its stage was never worn down,
// so it stays on record, and the level taken up again keeps the cell open and can still be won.
class BreakingBoosterTest : public BookBoardTest, public testing::WithParamInterface<BoosterType> {};

TEST_P(BreakingBoosterTest, BreaksAHardSecretThatStaysOpenOnReturn) {
    const BoosterType booster = GetParam();
    UseMechanic(EventMechanic::HardSecret);
    // Index 10 on a board seven cells wide is (3, 1), in the middle of the board with arrows on
    // all four sides.
    Start->HardSecretData = {.Valid = true, .SecretCellsData = {{10, 2}}};
    Play({"^^^^^^^", "<<^^^>>", "vvvvvvv"});
    Use(booster);
    Do("cell 3 1");
    Do("wait 1");
    EXPECT_EQ(Stock(booster), 2);
    const std::string covered = Covered();
    // Each row of the text takes seven cells and a slash, so the middle row starts at 8 and column
    // 3 is at 11. The rest is only compared with itself after the return, since the bomb may open
    // more cells than the hammer.
    EXPECT_EQ(covered[3 + 8], '.');
    EXPECT_TRUE(Progress().HardSecretCells->ContainsKey(10));

    Reenter();
    // The record for cell 10 still names a hidden arrow, so a return that trusted it alone would
    // close the cell again.
    EXPECT_EQ(Covered(), covered);
    EXPECT_FALSE(Cell(3, 1).hasLevelArrowView());
    Do("solve");
    EXPECT_EQ(Substate(), "LevelEndState");
    EXPECT_EQ(Do("errors")["errors"].size(), 0U);
}

INSTANTIATE_TEST_SUITE_P(HammerAndBomb, BreakingBoosterTest, testing::Values(BoosterType::Hammer, BoosterType::Bomb),
                         [](const auto& info) { return ToString(info.param); });

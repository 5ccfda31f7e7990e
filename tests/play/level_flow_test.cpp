#include <gmock/gmock.h>

#include <set>

#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/configs/quick_solve_config.h"
#include "content/data/story.h"
#include "drive/level_launcher.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/world_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "levels/premium_levels_helper.h"
#include "meta/gallery/gallery_item_view.h"
#include "play/play_test.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "shop/offers/offers_container_view.h"
#include "states/level/floating_text_field_controller.h"
#include "states/level/gameplay_start_state.h"
#include "states/level/level_initializer.h"
#include "states/level/level_start_controller.h"
#include "states/level/merge_state_machine.h"
#include "states/level/quick_solve_controller.h"
#include "states/level/win/level_end_reward_controller.h"
#include "ui/kit/buttons.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/widgets/floating_text_field_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/quick_solve_button_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/level_image_win_view.h"
#include "views/level/win/win_screen_buttons_view.h"

namespace {

using namespace Code;

/// Starts from a player who has the tutorial behind them and was last in an early gallery level.
class LevelFlowTest : public PlayTest {
protected:
    LevelFlowTest() {
        Drive::FinishLoading(Driver());
        Model().TutorialLevelsCompleted = true;
        LevelId = Configs().GameConfig->Levels[3];
        ResumeIn(LevelId);
    }

    template <class T>
    static T& Get() {
        return *Container::Current()->Resolve<T>();
    }
    static PlayerModel& Model() { return Get<PlayerDataController>().Model(); }
    static ConfigsProvider& Configs() { return Get<ConfigsProvider>(); }
    static LevelProgress& Progress() { return *Get<LevelContext>().LevelProgress(); }

    void ResumeIn(const std::string& levelId) {
        Model().ContinueLevelId = levelId;
        Get<PlayerDataController>().Save(true);
        Restart();
        Do("ads skip");
        Do("wait 8");
    }

    static List<std::string> PremiumLevels() {
        return Configs().GameConfig->Levels.Where(
            [](const std::string& id) { return Get<PremiumLevelsHelper>().IsPremiumLevel(id); });
    }

    /// Makes the combo one step, repeated.
    static void SetCombo(int taps, Ref<ITapChainReward> reward) {
        const auto chain = New<TapChainData>();
        chain->RepeatChains = {{taps, std::move(reward)}};
        Configs().GameConfig->TapChainsDict.Set(TapChainType::Regular, chain);
    }

    template <class Reward>
    static Ref<Reward> Pays(int amount) {
        const auto reward = New<Reward>();
        reward->Amount = amount;
        return reward;
    }

    void MakeWrongMove() {
        const Json cells = Do("board")["cells"];
        for (const Json& cell : cells) {
            const bool isBlocked = std::ranges::any_of(cells, [&](const Json& other) {
                return cell["direction"] == "Up" && other["x"] == cell["x"] && other["y"] > cell["y"];
            });
            if (!isBlocked) continue;
            Do(Format("cell {0} {1}", cell["x"].get<int>(), cell["y"].get<int>()));
            Do("wait 1.5");
            return;
        }
        FAIL() << "No arrow is blocked";
    }

    /// Taps a plain arrow on the screen with nothing in its way, whatever lies over the board.
    void TapFreeArrow() {
        const Json cells = Do("board")["cells"];
        for (const Json& cell : cells) {
            const int x = cell["x"], y = cell["y"];
            const std::string direction = cell["direction"];
            const bool isBlocked = std::ranges::any_of(cells, [&](const Json& other) {
                const int ox = other["x"], oy = other["y"];
                if (direction == "Up") return ox == x && oy > y;
                if (direction == "Down") return ox == x && oy < y;
                if (direction == "Left") return oy == y && ox < x;
                return oy == y && ox > x;
            });
            const float px = cell["px"], py = cell["py"];
            const bool isOnScreen = px > 20 && py > 250 && px < Screen::Size().x - 20 && py < Screen::Size().y - 250;
            if (cell["kind"] != "plain" || direction == "None" || isBlocked || !isOnScreen) continue;
            Do(Format("tap {0} {1}", px, py));
            return;
        }
        FAIL() << "No arrow is free";
    }

    void Leave() {
        Do("press GameplayBarsView/Exit");
        Do("advance 0");
    }

    std::string LevelId;
};

// The game quits as its window closes: a level that was running is reported at the next start as closed, with how
// far it had come, and one that was left is not reported again.
TEST_F(LevelFlowTest, ALevelResumesAtLaunchAndIsReportedClosedUntilThePlayerLeavesIt) {
    const auto finishes = [this] {
        List<Json> found;
        const Json reports = Do("events");
        for (const Json& event : reports["events"]) {
            if (event["name"] == "level_finish") found.Add(event["params"]);
        }
        return found;
    };
    Do("solve 4");
    MakeWrongMove();
    Do("solve 2");
    Do("wait 3");
    const Json before = Do("board");
    EXPECT_EQ(Progress().MaxChainTapAmount, 4);

    Restart();
    Do("wait 8");
    const List<Json> closed = finishes();
    ASSERT_EQ(closed.Count(), 1);
    EXPECT_EQ(closed[0]["result"], "game_closed");
    EXPECT_EQ(closed[0]["level_name"], LevelId);
    EXPECT_EQ(closed[0]["num_parts_cleared"], 6);
    EXPECT_EQ(closed[0]["num_wrong_moves"], 1);
    const Json after = Do("board");
    EXPECT_EQ(after["level"], LevelId);
    EXPECT_EQ(after["hearts"], before["hearts"]);
    EXPECT_EQ(after["cells"].size(), before["cells"].size());
    EXPECT_EQ(Progress().TapChainAmount, 2);

    Leave();
    Restart();
    Do("wait 8");
    EXPECT_TRUE(finishes().IsEmpty()) << "a level left is reported as it is left";
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_EQ(Model().LevelProgress.At(LevelId)->OpenedCells.Count(), 6);
}

// The board waits for the opening zoom, but the way out is there from the first frame: a player who tapped the wrong
// picture leaves over the moving camera, and the zoom, ending later, takes them back nowhere.
TEST_F(LevelFlowTest, TheWayOutAnswersWhileTheLevelStillZoomsIn) {
    Leave();
    ASSERT_EQ(Do("screen")["substate"], "GalleryState");

    Get<LevelStartController>().TryPlayLevel(New<LevelStartData>(LevelStartData{.LevelId = LevelId}));
    ASSERT_TRUE(Driver().WaitUntil([&] { return Get<MergeStateMachine>().IsIn<GameplayStartState>(); }, 5));
    Do("wait 0.1");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_FALSE(Get<InputContext>().isInputAvailable()) << "the board is still closed";
    Do("press GameplayBarsView/Exit");
    Do("wait 0.5");
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");

    Do("wait 3");
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
    EXPECT_FALSE(Get<LevelInitializer>().LevelStarted);
    EXPECT_EQ(Model().ContinueLevelId, "");
    EXPECT_TRUE(Do("errors")["errors"].empty());
}

TEST_F(LevelFlowTest, ALevelThatFailsToLoadIsForgotten) {
    ResumeIn("level_that_is_gone");
    Do("advance 0");
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
    EXPECT_FALSE(Do("errors")["errors"].empty());
    EXPECT_EQ(Model().ContinueLevelId, "");

    Get<LevelStartController>().TryPlayLevel(New<LevelStartData>(LevelStartData{.LevelId = LevelId}));
    Do("wait 6");
    EXPECT_EQ(Do("solve 1")["tapped"], 1);
}

TEST_F(LevelFlowTest, ALevelThatCannotBeResumedLeadsToTheGallery) {
    Model().Tickets = 0;
    ResumeIn(PremiumLevels().First());
    Do("advance 0");
    EXPECT_EQ(Do("screen")["substate"], "GalleryState") << "a refused start still leads somewhere";
    EXPECT_FALSE(Model().LevelProgress.ContainsKey(PremiumLevels().First()));

    Model().ContinueLevelType = LevelType::Story;
    Model().ContinuePlaymodeId = "story_that_is_gone";
    ResumeIn(LevelId);
    Do("advance 0");
    Do("errors");
    EXPECT_EQ(Model().ContinuePlaymodeId, "");
}

TEST_F(LevelFlowTest, OpenedCellsFillTheComboStepByStepAndAWrongMoveEmptiesOnlyTheStepInHand) {
    const auto chain = New<TapChainData>();
    chain->TapChains = {{5, Pays<GoldenCellReward>(1)}, {10, Pays<GoldenCellReward>(1)}};
    chain->RepeatChains = {{3, Pays<GoldenCellReward>(1)}};
    Configs().GameConfig->TapChainsDict.Set(TapChainType::Regular, chain);
    for (int i = 0; i < 7; ++i) Get<PlayerDataController>().InvokeOnCellUnlocked();
    EXPECT_EQ(Progress().ChainIndex, 1);
    EXPECT_EQ(Progress().TapChainAmount, 2);

    Get<InputContext>().ReplaceWrongMoveRequest(false);
    EXPECT_EQ(Progress().ChainIndex, 1);
    EXPECT_EQ(Progress().TapChainAmount, 0);
    EXPECT_EQ(Progress().CurrentChainTapAmount, 0);
    EXPECT_EQ(Progress().MaxChainTapAmount, 7);
    for (int i = 0; i < 9; ++i) Get<PlayerDataController>().InvokeOnCellUnlocked();
    EXPECT_EQ(Progress().ChainIndex, 1) << "the second step still asks for all of its 10";

    const struct {
        int Index;
        int Taps;
    } steps[] = {{0, 5}, {1, 10}, {2, 3}, {12, 3}};
    for (const auto& step : steps) EXPECT_EQ(chain->GetChain(step.Index).Taps, step.Taps) << step.Index;
}

TEST_F(LevelFlowTest, GoldBeyondTheBoardIsPaidAtOnceAndAWrongMoveCannotStallTheReward) {
    SetCombo(2, Pays<GoldenCellReward>(1000));
    Do("solve 2");
    const int covered = Progress().TotalCells - 2;
    EXPECT_EQ(Progress().GoldCells.Count(), covered);
    EXPECT_EQ(Progress().InstantGold, 1000 - covered);

    ASSERT_TRUE(Get<InputContext>().isActiveComboRewardAnimations());
    Get<InputContext>().ReplaceWrongMoveRequest(false);
    Do("wait 3");
    EXPECT_FALSE(Get<InputContext>().isActiveComboRewardAnimations());
    EXPECT_EQ(Progress().ChainIndex, 1);
}

TEST_F(LevelFlowTest, CoinsOfAComboThatNeverShowedStillReachTheCounter) {
    const int coins = Model().Coins;
    SetCombo(1, Pays<CoinsTapChainReward>(7));
    Get<PlayerDataController>().InvokeOnCellUnlocked();
    EXPECT_EQ(Get<CoinsController>().GetShownCoins(), coins);

    Leave();
    EXPECT_EQ(Get<CoinsController>().GetShownCoins(), coins + 7);
}

// Coins that the level's last arrow earns from the combo are shown as its bonus before the win, rather than raising
// the win screen's counter unexplained.
TEST_F(LevelFlowTest, TheComboThatTheLastArrowFillsPaysBeforeTheWin) {
    SetCombo(Progress().TotalCells - Progress().OpenedCells.Count(), Pays<CoinsTapChainReward>(10));
    Do("solve");
    Do("wait 2");
    const Json screen = Do("screen");
    EXPECT_EQ(screen["substate"], "GameplayState");
    EXPECT_THAT(screen["windows"].dump(), testing::HasSubstr("ClaimRewardView"));
    Do("dismiss");
    Do("wait 6");
    EXPECT_EQ(Do("screen")["substate"], "LevelEndState");
}

// The claim window dims the level, and with it the bar that paid: the bar stands lit over the window, full, where it
// stands behind it, so that the gift is seen to come out of it.
TEST_F(LevelFlowTest, AComboGiftOpensUnderItsBarLitAndFull) {
    SetCombo(1, Pays<CoinsTapChainReward>(7));
    Do("solve 1");
    Do("wait 1.5");
    const auto& scene = Get<SceneObjectContainer>();
    const Handle<ClaimRewardView> claim = scene.TryGetObject<ClaimRewardView>();
    ASSERT_TRUE(claim && claim->Enabled());
    const std::string combo = Localization::Translate("level.combo");
    const auto labelsOf = [&](const Node& view) {
        return view.GetAllInChildren<Label>().Where(
            [&](const Handle<Label>& label) { return label->Self().ActiveInHierarchy() && label->Text() == combo; });
    };
    const List<Handle<Label>> lit = labelsOf(claim->Self());
    const List<Handle<Label>> bar = labelsOf(scene.TryGetObject<GameplayBarsView>()->Self());
    ASSERT_EQ(lit.Count(), 1);
    ASSERT_EQ(bar.Count(), 1);
    const Rect under = bar[0]->Self().WorldRect();
    const Vector2 a = Camera::Main()->WorldToScreenPoint(under.Min);
    const Vector2 b = Camera::Main()->WorldToScreenPoint(under.Max());
    const Rect over = lit[0]->Self().WorldRect();
    EXPECT_NEAR(over.Center().x, (a.x + b.x) / 2, 1);
    EXPECT_NEAR(over.Center().y, (a.y + b.y) / 2, 1);
    EXPECT_NEAR(over.Width(), std::abs(b.x - a.x), 1);

    // A prize of the next show that is not the combo's goes without it.
    Do("dismiss");
    Do("wait 3");
    Get<ClaimRewardViewController>().ShowRewardView({New<Coins>(5)}, {100, 100}, GiftSize::Small);
    Do("wait 1");
    EXPECT_TRUE(labelsOf(claim->Self()).IsEmpty());
}

// Over a level the gift's window stands alone: the offers' icons beside the board, which its title would come close
// under, go as it opens and come back once it has been claimed.
TEST_F(LevelFlowTest, TheOffersIconsGoWhileAComboGiftIsUp) {
    const auto& bars = *Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>();
    bars.OffersParent->AddOfferView({}, 1);
    SetCombo(1, Pays<CoinsTapChainReward>(7));
    Do("wait 1");
    ASSERT_TRUE(bars.OffersShown());
    Do("solve 1");
    Do("wait 1.5");
    ASSERT_THAT(Do("screen")["windows"].dump(), testing::HasSubstr("ClaimRewardView"));
    EXPECT_FALSE(bars.OffersShown()) << "the icons stand over the window";
    Do("dismiss");
    Do("wait 3");
    EXPECT_TRUE(bars.OffersShown()) << "the icons did not come back";
}

// The combo's gift drops in over the level while the player is still tapping: taps made before it stands whole play on,
// and once it has been claimed the board takes them again at once, while its coins fly to the counter.
TEST_F(LevelFlowTest, AComboGiftLosesNoTapWhileItDropsInNorOnceItIsClaimed) {
    SetCombo(2, Pays<CoinsTapChainReward>(7));
    const int coins = Model().Coins;
    Do("solve 2");
    const auto shown = [&] { return Do("screen")["windows"].dump().find("ClaimRewardView") != std::string::npos; };
    ASSERT_TRUE(Driver().WaitUntil(shown, 2));
    const int opened = Progress().OpenedCells.Count();
    TapFreeArrow();
    Do("wait 0.5");
    EXPECT_GT(Progress().OpenedCells.Count(), opened) << "a tap as the gift drops in opens its arrow";

    Do("wait 1.5");
    const Json gift = Do("screen");
    ASSERT_THAT(gift["buttons"].dump(), testing::HasSubstr("TapToContinue"));
    const int before = Progress().OpenedCells.Count();
    TapFreeArrow();
    Do("wait 0.5");
    EXPECT_EQ(Progress().OpenedCells.Count(), before) << "the whole gift takes the touches";

    Do("await ClaimRewardView/Claim");
    // No step of the combo comes due while the coins fly, so that the window stays open for the whole flight.
    SetCombo(1000, Pays<CoinsTapChainReward>(7));
    Do("press ClaimRewardView/Claim");
    Do("wait 0.3");
    ASSERT_TRUE(shown());
    ASSERT_LT(Get<CoinsController>().GetShownCoins(), coins + 7) << "the coins are still on their way";
    const int claimed = Progress().OpenedCells.Count();
    TapFreeArrow();
    Do("wait 0.5");
    EXPECT_GT(Progress().OpenedCells.Count(), claimed) << "a tap as the coins fly opens its arrow";
    ASSERT_TRUE(Driver().WaitUntil([&] { return !shown(); }, 6));
    EXPECT_EQ(Get<CoinsController>().GetShownCoins(), coins + 7);
}

TEST_F(LevelFlowTest, AComboOfNothingButLockedBoostersGoesOn) {
    SetCombo(2, New<BoosterCurrency>(BoosterType::Bomb, 1));
    EXPECT_EQ(Do("solve 2")["tapped"], 2);
    EXPECT_GT(Progress().ChainIndex, 0);
}

TEST_F(LevelFlowTest, AnOpenedBombCellNoLongerLocksTheButtons) {
    SetCombo(1, Pays<BombCellReward>(1));
    Do("solve 1");
    SetCombo(1000, Pays<GoldenCellReward>(1));
    Do("wait 3");

    const Point bomb = Progress().BombCells.ElementAt(0).Point;
    Do(Format("cell {0} {1}", bomb.X, bomb.Y));
    Do("wait 3");
    Leave();
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
}

TEST_F(LevelFlowTest, ABombCellLyingOnTheBoardLeavesTheSettingsAndTheWayOutOpen) {
    SetCombo(1, Pays<BombCellReward>(1));
    Do("solve 1");
    SetCombo(1000, Pays<GoldenCellReward>(1));
    Do("wait 3");
    ASSERT_EQ(Progress().BombCells.Count(), 1);

    Do("press InGameOverlayTopPanelView/Settings");
    Do("wait 1");
    EXPECT_EQ(Do("screen")["substate"], "SettingsState");
    Do("back");
    Do("wait 1");
    ASSERT_EQ(Do("screen")["substate"], "GameplayState");
    Leave();
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
}

// Whole, and between the bars: a golden tile opened under a bar, as by the magnet, says so at the edge of the room
// there rather than over the coins and the boosters.
TEST_F(LevelFlowTest, ATextRisingFromACellAtTheEdgeOfTheViewShowsWhole) {
    const Rect view = Camera::Main()->VisibleRect();
    const Rect room = Get<GameVariables>().ScreenRect;
    for (const Vector2 from : {Vector2(view.Max().x, view.Center().y), Vector2(view.Min.x, view.Max().y),
                               Vector2(view.Center().x, view.Min.y)}) {
        Get<FloatingTextFieldController>().SpawnGoldenCellText(from);
        Do("wait 1");
        List<Handle<Label>> shown;
        for (const auto& text : Node::World().GetAllInChildren<FloatingTextFieldView>()) {
            if (text->Self().ActiveInHierarchy()) shown.AddRange(text->Self().GetAllInChildren<Label>());
        }
        ASSERT_EQ(shown.Count(), 1);
        const auto bars = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>();
        const Handle<WorldLabel> drawn = shown[0]->Self().Get<WorldLabel>();
        ASSERT_TRUE(drawn);
        EXPECT_GT(drawn->Order(), Canvas::Above(bars->Self())->Order()) << "it rises behind the combo's pill";
        DrawList list;
        list.Reset(Screen::Width(), Screen::Height());
        // Drawn well inside the list's own bounds, whatever part of the world the view shows, and read back there.
        const Vector2 inside{100, 100};
        list.SetView(Affine::From(inside, 0, {1, 1}));
        shown[0]->Draw(list, 1);
        ASSERT_FALSE(list.Vertices().empty());
        for (const DrawList::Vertex& drawn : list.Vertices()) {
            const Vector2 vertex = drawn.Position - inside;
            EXPECT_GE(vertex.x, view.Min.x);
            EXPECT_LE(vertex.x, view.Max().x);
            EXPECT_LE(vertex.y, room.Max().y) << "under the top bar";
            EXPECT_GE(vertex.y, room.Min.y) << "over the boosters";
        }
        Do("wait 2");
    }
}

// Golden tiles opened together under a bar, as by the magnet, say so at the edge of the room one beside another,
// stacked away from that bar into the room, not piled into one blot; a spot leaves out all but three, and one that
// lies out of the window, which the player never saw open, says nothing.
TEST_F(LevelFlowTest, TextsRisingFromTilesUnderABarStandApart) {
    const Rect view = Camera::Main()->VisibleRect();
    const Rect room = Get<GameVariables>().ScreenRect;
    ASSERT_GT(view.Max().y - room.Max().y, 1.5f) << "two rows under the top bar";
    ASSERT_GT(room.Min.y - view.Min.y, 1.5f) << "two rows under the bottom bar";
    const float x = view.Center().x;
    const struct {
        const char* Name;
        std::vector<float> From;
        size_t Seen;
    } cases[] = {
        {"under the top bar", {view.Max().y - 0.2f, view.Max().y - 1.2f, room.Max().y + 0.3f, view.Max().y + 3}, 3},
        {"under the bottom bar", {view.Min.y + 0.2f, view.Min.y + 1.2f, room.Min.y - 0.3f, view.Min.y - 3}, 3},
        {"many under the top bar", std::vector<float>(8, view.Max().y - 0.2f), 3},
        {"many under the bottom bar", std::vector<float>(8, view.Min.y + 0.2f), 3},
        {"many in the middle", std::vector<float>(8, room.Center().y), 3},
    };
    for (const auto& spots : cases) {
        SCOPED_TRACE(spots.Name);
        for (const float y : spots.From) Get<FloatingTextFieldController>().SpawnGoldenCellText({x, y});
        int most = 0;
        std::set<const Node*> seen;
        for (int frame = 0; frame < 180; ++frame) {
            Driver().RunFrames(1);
            List<float> heights;
            for (const auto& text : Node::World().GetAllInChildren<FloatingTextFieldView>()) {
                if (!text->Self().ActiveInHierarchy()) continue;
                const Handle<Label> label = text->Self().GetAllInChildren<Label>().First();
                if (label->Color.A <= 0.5f) continue;
                const float height = text->Self().Position().y;
                EXPECT_GE(height - FloatingTextFieldView::Height / 2, room.Min.y) << "over the boosters";
                EXPECT_LE(height + FloatingTextFieldView::Height / 2, room.Max().y) << "under the top bar";
                heights.Add(height);
                seen.insert(&text->Self());
            }
            most = std::max(most, heights.Count());
            for (int one = 0; one < heights.Count(); ++one) {
                for (int other = one + 1; other < heights.Count(); ++other) {
                    EXPECT_GE(std::abs(heights[one] - heights[other]), FloatingTextFieldView::Height / 2)
                        << "stacked at frame " << frame;
                }
            }
        }
        EXPECT_GE(most, 2) << "they rise together";
        EXPECT_EQ(seen.size(), spots.Seen);
    }
}

TEST_F(LevelFlowTest, QuickSolveIsOfferedNearTheEndAndWinsTheLevel) {
    SetCombo(1000, Pays<GoldenCellReward>(1));
    const int total = Progress().TotalCells;
    *Configs().QuickSolveConfig = {.IsEnabled = true, .MaxTilesLeft = total - 2, .TilesLeftPercent = 100};
    Get<QuickSolveController>().Start();

    Do("solve 2");
    Do("wait 1");
    EXPECT_EQ(Try("press QuickSolve")["ok"], false);
    Do("solve 1");
    Do("wait 1");
    const Handle<QuickSolveButtonView> quick = Node::World().GetInChildren<QuickSolveButtonView>();
    ASSERT_TRUE(quick);
    const Node& pill = quick->Self();
    EXPECT_GE(ScreenSpace::FromLocal(pill, pill.LocalRect().Min).x, 0);
    EXPECT_LE(ScreenSpace::FromLocal(pill, pill.LocalRect().Max()).x, Engine::Screen::Size().x)
        << "the button rests wholly on the window";
    Do("wait 1");
    const float middle = (ScreenSpace::FromLocal(pill, pill.LocalRect().Min).x +
                          ScreenSpace::FromLocal(pill, pill.LocalRect().Max()).x) /
                         2;
    EXPECT_NEAR(middle, Engine::Screen::Size().x / 2.0f, 1) << "on its middle, over the boosters' row";
    Do("press QuickSolve");
    EXPECT_EQ(Do("screen")["substate"], "LevelEndState");
}

TEST_F(LevelFlowTest, AStorySlidesOnToItsNextStageWithoutOfferingQuickSolve) {
    Leave();
    SetCombo(1000, Pays<GoldenCellReward>(1));
    *Configs().QuickSolveConfig = {.IsEnabled = true, .MaxTilesLeft = 1000, .TilesLeftPercent = 100};
    const List<std::string>& gallery = Configs().GameConfig->Levels;
    const auto story = New<Story>();
    story->id = "tale";
    // Pictures past the first, which plays without the combo.
    story->Levels = {gallery[1], gallery[2], gallery[3]};
    Drive::LaunchLevel(
        Driver(), New<LevelStartData>(LevelStartData{.LevelId = gallery[1], .Type = LevelType::Story, .Story = story}));

    Do("wait 1");
    EXPECT_EQ(Try("press QuickSolve")["ok"], false);
    const int firstStageCells = Do("solve")["tapped"];
    Do("wait 20");
    EXPECT_EQ(Do("board")["level"], story->Levels[1]);
    EXPECT_EQ(Do("screen")["substate"], "GameplayState");
    EXPECT_EQ(Progress().CurrentChainTapAmount, firstStageCells);
}

TEST_F(LevelFlowTest, APremiumLevelTakesATicketOrAnAdAndIsThenFreeToComeBackTo) {
    Leave();
    const List<std::string> premium = PremiumLevels();
    const auto tryToPlay = [&](const std::string& id) {
        List<bool> answers;
        Get<LevelStartController>().TryPlayLevel(New<LevelStartData>(LevelStartData{.LevelId = id}),
                                                 [&](bool isStarted) { answers.Add(isStarted); });
        Do("wait 10");
        if (answers == List<bool>{true}) Leave();
        return answers;
    };

    Model().Tickets = 2;
    EXPECT_EQ(tryToPlay(premium[0]), List<bool>{true});
    EXPECT_EQ(tryToPlay(premium[0]), List<bool>{true});
    EXPECT_EQ(Model().Tickets, 1);

    Model().Tickets = 0;
    Do("ads skip");
    EXPECT_EQ(tryToPlay(premium[1]), List<bool>{false});
    Do("ads reward");
    EXPECT_EQ(tryToPlay(premium[1]), List<bool>{true});
}

}  // namespace

namespace {

// Every golden tile that flew in the level is counted on the win card, and then poured into its coins, its row counting
// down to 0 and then saying that as many were added to them.
TEST_F(LevelFlowTest, TheWinCardCountsTheGoldenTilesThatFlewAndPoursThemIntoTheCoins) {
    SetCombo(3, Pays<GoldenCellReward>(1));
    Do("solve");
    ASSERT_GT(Progress().CollectedGold + Progress().InstantGold, 0);
    // The number after a row's title.
    const auto amountAfter = [](const Json& texts, const std::string& title) {
        const auto found = std::ranges::find(texts, Json(Localization::Translate(title)));
        if (found == texts.end() || found + 1 == texts.end()) return -1;
        const std::string amount = *(found + 1);
        return std::ranges::all_of(amount, ::isdigit) && !amount.empty() ? std::stoi(amount) : -1;
    };
    int mostTiles = 0;
    int lastCoins = 0;
    Json texts;
    for (int frame = 0; frame < 60; ++frame) {
        texts = Do("screen")["texts"];
        mostTiles = std::max(mostTiles, amountAfter(texts, "win.golden_tiles"));
        lastCoins = std::max(lastCoins, amountAfter(texts, "win.level_reward"));
        Do("wait 0.1");
    }
    const LevelEndRewardController& rewards = Get<LevelEndRewardController>();
    EXPECT_GT(rewards.CalculateGoldAmount(), 0);
    EXPECT_EQ(mostTiles, rewards.CalculateGoldAmount());
    EXPECT_EQ(lastCoins, rewards.AddCoins + rewards.CalculateGoldAmount());
    EXPECT_EQ(amountAfter(texts, "win.golden_tiles"), -1) << "poured out: " << texts.dump();
    EXPECT_EQ(amountAfter(texts, "win.golden_tiles_added"), rewards.CalculateGoldAmount()) << texts.dump();
}

// The win's buttons fade in, and take touches only once they are in; a tap on one that the player already sees, which
// the block lets through to the hurry behind it, is still that button's: the doubled reward is taken, and the win left.
// A tutorial's win, whose Continue comes alone with nothing after it, holds the hurry under it as long.
TEST_F(LevelFlowTest, ATapOnAWinButtonThatIsFadingInPressesIt) {
    const auto comingIn = [&](const char* name) -> Handle<Kit::PushButton> {
        const auto shown = [name]() -> Handle<Kit::PushButton> {
            const auto win = Get<SceneObjectContainer>().TryGetObject<GameplayWinView>();
            if (!win) return {};
            for (const auto& button : win->WinScreenButtonsView->Self().GetAllInChildren<Kit::PushButton>()) {
                if (button->Self().Name == name && button->Self().ActiveInHierarchy()) return button;
            }
            return {};
        };
        if (!Driver().WaitUntil([&] { return shown() != nullptr; }, 30)) return {};
        Do("wait 0.1");
        return shown();
    };

    Do("ads reward");
    Do("solve");
    const Handle<Kit::PushButton> multiply = comingIn("Multiply");
    ASSERT_TRUE(multiply);
    ASSERT_FALSE(multiply->IsInteractable()) << "the button has come in already";
    const int coins = Model().Coins;
    Driver().Tap(ScreenSpace::CenterOf(multiply->Self()));
    EXPECT_TRUE(Driver().WaitUntil([&] { return Do("screen")["state"] == "MetaGameState"; }, 20))
        << "the tap on the button was lost";
    EXPECT_GT(Get<LevelEndRewardController>().MultipliedCoinsReward, 0);
    EXPECT_EQ(Model().Coins, coins + Get<LevelEndRewardController>().MultipliedCoinsReward) << "the doubled reward";

    Model().TutorialLevelsCompleted = false;
    const std::string tutorial = Get<LevelUtilsProvider>().TutorialLevels().First();
    Model().CompletedLevels.Remove(tutorial);
    ResumeIn(tutorial);
    ASSERT_EQ(Do("board")["level"], tutorial);
    Do("solve");
    const Handle<Kit::PushButton> next = comingIn("Continue");
    ASSERT_TRUE(next);
    ASSERT_FALSE(next->IsInteractable()) << "the button has come in already";
    Driver().Tap(ScreenSpace::CenterOf(next->Self()));
    EXPECT_TRUE(Driver().WaitUntil([&] { return Do("screen")["substate"] != "LevelEndState"; }, 20))
        << "the tap on the tutorial's Continue was lost";
}

// A level is put together over a few frames as its pieces load, the first time. None of them shows it half built, as
// bare ground with nothing but a heart's note on it: each shows the menu that the level was entered from, until the
// first that shows the level whole, with its board and bars.
TEST_F(PlayTest, ALevelOpensOverTheMenuUntilItStandsWhole) {
    Do("advance 11");
    // The first level of a launch, whose pieces have not been loaded yet.
    Restart();
    Do("advance 0");
    ASSERT_EQ(Do("screen")["substate"], "GalleryState");
    Engine::DrawList frame;
    const auto drawn = [&] {
        Engine::Drawable::DrawAll(frame);
        return frame.Vertices().size();
    };
    const std::size_t menu = drawn();
    const Vector2 play = PointOf("GalleryView/Play");
    Input::ReportFingerDown(1, play);
    Driver().RunFrames(2);
    Input::ReportFingerUp(1, play);
    std::size_t least = menu;
    const auto& machine = *Container::Current()->Resolve<MergeStateMachine>();
    ASSERT_TRUE(Driver().WaitUntil(
        [&] {
            least = std::min(least, drawn());
            return machine.IsIn<GameplayStartState>();
        },
        5));
    Driver().RunFrames(1);
    const std::size_t level = drawn();
    EXPECT_GT(least, std::min(menu, level) / 2) << "a frame of the opening shows next to nothing";
}

}  // namespace

namespace {

using PictureFlightTest = PlayTest;

// A picture won for the first time flies onto its gallery card and lands there as big as the card's own picture stands
// at rest; the card's own shows under it only as large, so that no smaller copy takes its place.
TEST_F(PictureFlightTest, AWonPictureLandsAsBigAsItsCardsPictureStands) {
    Options.Now = 1798693200;
    Do("advance 6");
    const Json buttons = Do("screen")["buttons"];
    const auto card =
        std::ranges::find(buttons, Json("GalleryItemView/LevelCard"), [](const Json& b) { return b["name"]; });
    ASSERT_NE(card, buttons.end());
    Do(Format("tap {0} {1}", (*card)["x"].get<int>(), (*card)["y"].get<int>()));
    Do("wait 4");
    const std::string level = Do("board")["level"];
    Do("solve");
    ASSERT_TRUE(Driver().WaitUntil([this] { return Try("press WinScreenButtonsView/Claim")["ok"] == true; }, 30));
    Handle<GalleryItemView> target;
    int landed = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Do("wait 0.016");
        for (const Handle<GalleryItemView>& item : Node::World().GetAllInChildren<GalleryItemView>()) {
            if (item->LevelData && item->LevelData->id == level) target = item;
        }
        Handle<LevelImageWinView> flying;
        for (const Handle<LevelImageWinView>& view : Node::World().GetAllInChildren<LevelImageWinView>()) {
            if (view->Self().ActiveInHierarchy()) flying = view;
        }
        if (!target || !flying) continue;
        const Rect picture = flying->RectTransform()->WorldRect();
        const Node& icon = *target->LevelIconRect;
        if (Length(picture.Center() - icon.WorldRect().Center()) > 0.01f * icon.WorldRect().Width()) continue;
        ++landed;
        // Until the card's own shows, the size it stands at once it has sprung back.
        const float atRest = icon.Parent()->WorldRect().Width();
        const float under = icon.Get<Image>()->Color.A > 0.05f ? icon.WorldRect().Width() : atRest;
        EXPECT_NEAR(picture.Width(), under, 0.05f * atRest) << "on frame " << frame;
        EXPECT_GT(picture.Width(), 0.95f * atRest) << "never smaller, on frame " << frame;
    }
    EXPECT_GT(landed, 0) << "the picture landed on its card";
}

}  // namespace

#include "events/lines/lines_event.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/interstitial_ads_config.h"
#include "ecs/rules/camera_rules.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/world/sprite_renderer.h"
#include "events/events_observer.h"
#include "events/quests/daily_quest_progress.h"
#include "events/quests/secret_levels_listener.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "levels/lines/fat_arrow_views.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/fat_arrows_reveal.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/lines/lines_level_progress.h"
#include "levels/premium_levels_helper.h"
#include "play/event_play_test.h"
#include "play/win_fade.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_hand_view.h"
#include "scripted/tutorials/tutorial_view.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/analytics/feature_events.h"
#include "sdks/analytics/level_events.h"
#include "shop/offers/offers_container_view.h"
#include "states/level/win/win_next_level_select_panel_helper.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/buttons.h"
#include "ui/kit/lives.h"
#include "ui/kit/theme.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/ui_utils.h"
#include "ui/windows/containers.h"
#include "views/events/event_claim_rewards_view.h"
#include "views/events/event_info_view.h"
#include "views/events/lines/lines_event_main_view.h"
#include "views/events/lines/lines_level_view.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/lines_board_card.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/lose/game_lost_view.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/story_animation_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"

using namespace Code;

namespace {

constexpr const char* Trail = "tangle_trail";

class LinesEventTest : public EventPlayTest {
protected:
    static Ref<LinesEvent> Event() {
        return Container::Current()->Resolve<EventsObserver>()->Running<LinesEvent>().GetOr(0);
    }

    static Ref<FatArrowsContext> Board() { return Container::Current()->Resolve<FatArrowsContextContainer>()->Context; }

    std::string Screen(const char* field) { return Do("screen")[field]; }

    /// From the gallery into the event's current level, with the board ready for taps.
    void EnterLevel() {
        DismissPopups();
        if (Screen("substate") != "LinesEventMainState") OpenCard(Trail);
        DismissPopups();
        Press("LinesEventMainView/Play");
        Driver().WaitUntil([] { return Board() && Board()->CanProcessInput; }, 15);
        ASSERT_EQ(Screen("substate"), "LinesGameplayState");
    }

    /// The arrows still on the board whose way out is blocked, by the `board` command's view of it.
    std::vector<Json> BlockedArrows() {
        const Json board = Do("board");
        std::map<std::pair<int, int>, int> taken;
        for (const Json& arrow : board["arrows"]) {
            for (const Json& cell : arrow["cells"]) taken[{cell[0], cell[1]}] = 1;
        }
        const std::map<std::string, std::pair<int, int>> steps = {
            {"Up", {0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
        std::vector<Json> blocked;
        for (const Json& arrow : board["arrows"]) {
            const auto [dx, dy] = steps.at(arrow["direction"]);
            const Json& head = arrow["cells"].back();
            for (int x = head[0].get<int>() + dx, y = head[1].get<int>() + dy;
                 x >= 0 && y >= 0 && x < board["width"] && y < board["height"]; x += dx, y += dy) {
                if (!taken.contains({x, y})) continue;
                blocked.push_back(arrow);
                break;
            }
        }
        return blocked;
    }

    void Tap(const Json& arrow) {
        Do(Format("tap {0} {1}", arrow["px"].get<int>(), arrow["py"].get<int>()));
        Do("wait 1.5");
    }

    /// Solves the level and leaves the win screen for the event's window.
    void WinAndReturn() {
        Do("solve");
        Press("WinScreenButtonsView/Claim", 30);
        Driver().WaitUntil([this] { return Screen("substate") == "LinesEventMainState"; }, 15);
        Do("wait 3");
    }
};

TEST_F(LinesEventTest, IsEnteredFromItsCardAndWonLevelAfterLevelUpToAStagesGift) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    ASSERT_TRUE(Event());
    EXPECT_FALSE(Model().LinesTutorialCompleted);
    const int coins = Model().Coins;

    EnterLevel();
    EXPECT_TRUE(Board()->NeedToClickTutorialArrow);
    WinAndReturn();
    EXPECT_TRUE(Model().LinesTutorialCompleted);
    const LinesEventProgress& progress = *Event()->Progress();
    EXPECT_EQ(progress.CompletedLevels.Count(), 1);
    EXPECT_EQ(progress.CurrentStageLevel, 1);
    EXPECT_FALSE(progress.ShowLevelCompletion) << "the window has shown the win";
    EXPECT_GT(Model().Coins, coins);

    // The rest of the first stage is won by the rules, and its last level by play.
    const int stageSize = Event()->Data->Stages[0].Levels.Count();
    while (Event()->Progress()->CurrentStageLevel < stageSize - 1) {
        Event()->CompleteLevel(Event()->GetCurrentLevelId());
    }
    const int before = Model().Coins;
    Do("back");
    DismissPopups();
    OpenCard(Trail);
    DismissPopups();
    // The stage's gift looks the same on the map and in the claim window that pays it.
    Sprite promised;
    for (const auto& level : Node::World().GetAllInChildren<LinesLevelView>()) {
        if (level->GiftRect->ActiveInHierarchy()) promised = level->GiftPicture();
    }
    ASSERT_TRUE(promised);
    EnterLevel();
    WinAndReturn();
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/TapToContinue"); }, 10));
    EXPECT_TRUE(Node::World().GetInChildren<ClaimRewardView>()->Self().GetAllInChildren<Image>().Any(
        [&](const Handle<Image>& image) { return image->Self().ActiveInHierarchy() && image->Sprite == promised; }));
    DismissPopups();
    EXPECT_EQ(Event()->Progress()->CurrentStage, 1);
    EXPECT_EQ(Event()->Progress()->RewardsClaimed, 1);
    EXPECT_FALSE(Event()->Progress()->ShowStageCompletion);
    EXPECT_GE(Model().Coins, before + Event()->Data->Stages[0].Rewards.First()->Amount());
}

// Entering the window is reported once, as it opens: a second call while it is open reports nothing.
TEST_F(LinesEventTest, TheWindowIsReportedEnteredOnlyWhenItOpens) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    DismissPopups();
    const auto enters = [this] {
        return std::ranges::count(Do("events")["events"], Json("event_screen_enter"),
                                  [](const Json& sent) { return sent["name"]; });
    };
    enters();
    OpenCard(Trail);
    DismissPopups();
    ASSERT_EQ(Screen("substate"), "LinesEventMainState");
    EXPECT_EQ(enters(), 1);
    Event()->ShowMainView("gallery");
    Do("wait 0.5");
    EXPECT_EQ(Screen("substate"), "LinesEventMainState");
    EXPECT_EQ(enters(), 0);
}

// The window's and the stage gifts' reports give the share of levels won as the levels' own do, in whole numbers: a
// float's 53 / 100 × 100 falls just short of 53.
TEST_F(LinesEventTest, ItsReportsCountTheShareOfLevelsWonInWholeNumbers) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    const Ref<LinesEvent> event = Event();
    ASSERT_TRUE(event && event->HasProgress());
    const auto data = New<LinesEventData>(*event->Data);
    data->Stages = {LinesStage{}};
    for (int i = 0; i < 100; ++i) data->Stages[0].Levels.Add(Format("level_{0}", i));
    event->Data = data;
    for (const int done : {0, 7, 53, 59, 100}) {
        SCOPED_TRACE(testing::Message() << done << " of 100 won");
        event->Progress()->CompletedLevels.Clear();
        for (int i = 0; i < done; ++i) event->Progress()->CompletedLevels.Add(data->Stages[0].Levels[i]);
        LinesLevelAnalyticsData level;
        event->FillAnalyticsData(level);
        EXPECT_EQ(level.Progress, done);
        EXPECT_EQ(event->GetCommonAnalyticsData().Progress, done);
    }
}

TEST_F(LinesEventTest, TheBackKeyLeavesALevelAsItsExitButtonDoesOnceItsTutorialIsDone) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    EnterLevel();
    ASSERT_TRUE(Board()->NeedToClickTutorialArrow);
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Screen("substate"), "LinesGameplayState");

    Do("solve 1");
    Do("wait 1.5");
    ASSERT_TRUE(Model().LinesTutorialCompleted);
    Do("back");
    Driver().WaitUntil([this] { return Screen("substate") == "LinesEventMainState"; }, 10);
    EXPECT_EQ(Screen("substate"), "LinesEventMainState");
    const std::vector<std::string> windows = Do("screen")["windows"];
    EXPECT_EQ(std::ranges::count(windows, "ExitView"), 0);
}

// While the camera still moves in, the way out answers: the back key once the lesson is done, the exit button always;
// in the lesson's level the back key waits, and the level begins.
TEST_F(LinesEventTest, TheWayOutAnswersWhileTheCameraStillMovesIn) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    DismissPopups();
    if (Screen("substate") != "LinesEventMainState") OpenCard(Trail);
    DismissPopups();
    const auto pressPlayAndWait = [this] {
        Press("LinesEventMainView/Play");
        Driver().WaitUntil([this] { return Screen("substate") == "LinesStartAnimState"; }, 10);
        ASSERT_EQ(Screen("substate"), "LinesStartAnimState");
        Do("wait 0.3");
    };
    pressPlayAndWait();
    Do("back");
    Driver().WaitUntil([] { return Board() && Board()->CanProcessInput; }, 15);
    EXPECT_EQ(Screen("substate"), "LinesGameplayState") << "the lesson's level begins";
    Do("solve 1");
    Do("wait 1.5");
    ASSERT_TRUE(Model().LinesTutorialCompleted);
    Press("GameplayBarsView/Exit");
    Driver().WaitUntil([this] { return Screen("substate") == "LinesEventMainState"; }, 10);
    DismissPopups();

    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "the exit button");
        pressPlayAndWait();
        if (byBackKey)
            Do("back");
        else
            Press("GameplayBarsView/Exit");
        Driver().WaitUntil([this] { return Screen("substate") == "LinesEventMainState"; }, 10);
        EXPECT_EQ(Screen("substate"), "LinesEventMainState");
        DismissPopups();
    }
}

// A fresh board shows from its first frame at the size it is played at, rather than far out to be brought near, and
// play begins once the bars have come in, with no wait for a move in that would show nothing.
TEST_F(LinesEventTest, AFreshBoardOpensAtTheSizeItIsPlayedAt) {
    StartAt(60, Friday);
    DismissPopups();
    if (Screen("substate") != "LinesEventMainState") OpenCard(Trail);
    DismissPopups();
    Press("LinesEventMainView/Play");
    Driver().WaitUntil([this] { return Screen("substate") == "LinesStartAnimState"; }, 10);
    ASSERT_EQ(Screen("substate"), "LinesStartAnimState");
    const float opened = Board()->MetaCameraView->CameraSize();
    const Vector2 place = Board()->MetaCameraView->PictureCameraTransform().Position();
    float waited = 0;
    for (; waited < 5 && !(Board() && Board()->CanProcessInput); waited += 0.1f) Do("wait 0.1");
    ASSERT_TRUE(Board() && Board()->CanProcessInput);
    EXPECT_NEAR(opened, Board()->MetaCameraView->CameraSize(), 0.02f * opened);
    EXPECT_LT(Length(place - Board()->MetaCameraView->PictureCameraTransform().Position()), 0.02f * opened);
    EXPECT_LE(waited, Board()->FatArrowsConfig->StartMoveDelay + 0.15f) << "play begins once the bars have come in";
}

// A board stands where it opened, clear of the offers' row, until the player moves it: it does not drift on its own
// towards the middle between the bars once play begins.
TEST_F(LinesEventTest, TheBoardStaysWhereItOpenedUntilThePlayerMovesIt) {
    Options.Width = 450;
    Options.Height = 974;
    StartAt(60, Friday);
    DismissPopups();
    if (Screen("substate") != "GalleryState") Press("TopPanelView/Back");
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    ASSERT_TRUE(OfferColumns::Level(*scene)) << "offers stand above the board";
    const Vector2 opened = Board()->MetaCameraView->PictureCameraTransform().Position();
    Do("wait 2");
    EXPECT_EQ(Board()->MetaCameraView->PictureCameraTransform().Position(), opened) << "the board moved by itself";
}

// The hand that taps the first free arrow and the text that explains it keep clear of each other on every window.
// Below the row of icons of the running offers, the first level's board stands whole across the window, or the middle
// of a window wider than 3:4, as every level's does, and so does the hand that points at its first arrow; the note that
// explains it keeps off the icons.
TEST_F(LinesEventTest, TheFirstLevelStandsWholeBelowTheOffersWithItsTutorialHand) {
    for (const Vector2Int size :
         {Vector2Int(450, 974), Vector2Int(750, 1000), Vector2Int(450, 800), Vector2Int(1200, 600)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Options.Width = size.x;
        Options.Height = size.y;
        StartAt(60, Friday);
        // The leagues open first on a Friday.
        DismissPopups();
        if (Screen("substate") != "GalleryState") Press("TopPanelView/Back");
        const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
        // As a story's level leaves it.
        const auto grounds = scene->TryGetObject<GameplayGradientsView>();
        grounds->SetTopGroundDepth(HudMetrics::StoryGround);
        EnterLevel();
        // Only the top row stands above a Lines board: the ground ends above where the combo bar stands in a level.
        const auto bars = scene->TryGetObject<GameplayBarsView>();
        const Node& combo = *bars->Self().Find("ComboRow");
        EXPECT_GT(grounds->ScreenTopGround(), ScreenSpace::FromLocal(combo, combo.LocalRect().Max()).y);
        const auto offers = OfferColumns::Level(*scene);
        ASSERT_TRUE(offers && offers->ScreenBandFoot() < Engine::Screen::Size().y) << "offers run above the board";
        const Vector2 window = Engine::Screen::Size();
        const Camera& camera = Board()->MetaCameraView->PictureCamera();
        // The board's band is as wide as a window up to 3:4, in the middle of a wider one.
        const float column = std::min(window.x, 0.75f * window.y);
        const Rect board = Board()->LevelRect;
        for (const Vector2 corner : {board.Min, board.Max()}) {
            const Vector2 at = camera.WorldToScreenPoint(corner);
            EXPECT_GE(at.x, (window.x - column) / 2 - 0.5f);
            EXPECT_LE(at.x, (window.x + column) / 2 + 0.5f);
        }
        EXPECT_LE(camera.WorldToScreenPoint(board.Max()).y, offers->ScreenBandFoot() + 0.5f) << "below the offers";
        // The board lies on a card, whole, under its dots and its arrows.
        ASSERT_TRUE(Board()->BoardCard);
        const SpriteRenderer& card = Board()->BoardCard->Face();
        const Rect face = Rect::Around(card.Self().Position(), card.Size() * card.Self().WorldScale());
        EXPECT_TRUE(face.Contains(board.Min) && face.Contains(board.Max())) << "the board lies whole on its card";
        const float margin = HudMetrics::SideEdge * window.y / MetaCameraView::CanvasHeight();
        EXPECT_GE(camera.WorldToScreenPoint(face.Min).x, (window.x - column) / 2 + margin - 0.5f)
            << "the card keeps the band's margin";
        EXPECT_LE(camera.WorldToScreenPoint(face.Max()).x, (window.x + column) / 2 - margin + 0.5f);
        EXPECT_EQ(card.Color, Theme::White);
        for (const Handle<FatArrowDotView>& dot : Board()->DotViews) {
            if (dot) EXPECT_LT(card.SortingOrder, dot->Renderer->SortingOrder);
        }
        for (const FatArrowEntity& arrow : Board()->Entities) {
            if (!arrow.View) continue;
            for (const auto& segment : arrow.View->Segments()) {
                EXPECT_LT(card.SortingOrder, segment->TileShadowSpriteRenderer->SortingOrder);
            }
        }
        const Node& hand = scene->TryGetObject<TutorialView>()->TutorialHandView->Hand->Self();
        const Rect local = hand.LocalRect();
        EXPECT_GE(ScreenSpace::FromLocal(hand, local.Min).x, 0);
        EXPECT_LE(ScreenSpace::FromLocal(hand, local.Max()).x, window.x) << "the hand is whole";
        // The tutorial's note, under the board or over it, keeps off the offers' icons and their countdowns, once it
        // has grown in.
        Do("wait 1");
        const Rect note = scene->TryGetObject<TutorialView>()->Self().Find("Card")->WorldRect();
        for (const Handle<OfferIngameWidget>& icon : offers->Self().GetAllInChildren<OfferIngameWidget>()) {
            for (const Handle<Node> part : {Handle<Node>(icon->Button->Self()), icon->Text->Self().Parent()})
                EXPECT_FALSE(note.Overlaps(part->WorldRect())) << "the note covers an offer's icon";
        }
    }
}

// The won picture is framed as it is drawn, what of it reaches past the board included: all of it stands clear of the
// offers' icons beside it, on a narrow window and on a wide one, for the trail's first two levels (a yo-yo's string
// hangs beside its disc), with the grounds of the bars gone with them.
TEST_F(LinesEventTest, TheWonPictureKeepsClearOfTheWidgetsBesideIt) {
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        Options.Width = size.x;
        Options.Height = size.y;
        StartAt(60, Friday);
        DismissPopups();
        if (Screen("substate") != "GalleryState") Press("TopPanelView/Back");
        for (int level = 1; level <= 2; ++level) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", level " << level);
            EnterLevel();
            Do("solve");
            Do("await WinScreenButtonsView/Claim 20");
            Do("wait 1");
            const Camera& camera = Board()->MetaCameraView->PictureCamera();
            const Rect drawn = Board()->BgImage->DrawnRect();
            const Rect shown =
                Rect::Between(camera.WorldToScreenPoint(drawn.Min), camera.WorldToScreenPoint(drawn.Max()));
            const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
            EXPECT_EQ(scene->TryGetObject<GameplayGradientsView>()->CanvasGroup->Alpha, 0)
                << "the grounds under the bars went with them";
            EXPECT_EQ(Board()->BoardCard->Face().Color.A, 0) << "the board's card went with them";
            const auto win = scene->TryGetObject<GameplayWinView>();
            const auto widgets = win->WinScreenOffersParent->Self().GetAllInChildren<OfferIngameWidget>();
            ASSERT_FALSE(widgets.IsEmpty());
            for (const Handle<OfferIngameWidget>& widget : widgets) {
                const Node& icon = widget->Button->Self();
                const Rect place = Rect::Between(ScreenSpace::FromLocal(icon, icon.LocalRect().Min),
                                                 ScreenSpace::FromLocal(icon, icon.LocalRect().Max()));
                EXPECT_FALSE(place.Overlaps(shown)) << "the picture runs under an offer's icon";
            }
            Press("WinScreenButtonsView/Claim", 30);
            Driver().WaitUntil([this] { return Screen("substate") == "LinesEventMainState"; }, 15);
            Do("wait 3");
        }
    }
}

// The won board is seen whole as the camera draws back from it, rather than its dots alone on the bare ground: the
// card under them stands through the pull-back and is gone once the picture is uncovered.
TEST_F(LinesEventTest, TheWonBoardDrawsBackOnItsCard) {
    StartAt(60, Friday);
    DismissPopups();
    if (Screen("substate") != "GalleryState") Press("TopPanelView/Back");
    EnterLevel();
    const MetaCameraView& camera = *Board()->MetaCameraView;
    const float start = camera.CameraSize();
    Do("solve");
    std::vector<std::pair<float, float>> frames;  // the camera's size and the card's alpha
    for (int frame = 0; frame < 240 && !Board()->EndAnimationView->Self().ActiveSelf(); ++frame) {
        frames.emplace_back(camera.CameraSize(), Board()->BoardCard->Face().Color.A);
        Do("wait 0.016");
    }
    ASSERT_TRUE(Board()->EndAnimationView->Self().ActiveSelf()) << "the picture is uncovered";
    const float end = camera.CameraSize();
    ASSERT_GT(end, start * 1.1f) << "the camera draws back";
    const auto halfway = std::ranges::find_if(frames, [&](const auto& at) { return at.first >= (start + end) / 2; });
    ASSERT_NE(halfway, frames.end());
    EXPECT_GT(halfway->second, 0.6f) << "the card has faded before the camera is halfway back";
    Do("wait 0.5");
    EXPECT_EQ(Board()->BoardCard->Face().Color.A, 0) << "the card stays over the uncovered picture";
}

// A won level's headline comes with its win screen, once the camera has drawn back and the picture has been uncovered:
// a last piece tapped in haste is never seen flying through it, nor the fading bars under it; it comes in once, and
// then stands.
TEST_F(LinesEventTest, TheHeadlineComesOnceThePiecesHaveFlownAndTheBarsHaveGone) {
    StartAt(60, Friday);
    DismissPopups();
    if (Screen("substate") != "GalleryState") Press("TopPanelView/Back");
    EnterLevel();
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    const Handle<Label> headline =
        scene->TryGetObject<GameplayWinView>()->Self().Find("Headline")->GetInChildren<Label>();
    const Node& bars = scene->TryGetObject<GameplayBarsView>()->HeartsBarView->Self();
    const auto shown = [&] { return headline->Self().ActiveInHierarchy() ? headline->Color.A : 0.0f; };
    Do("solve");
    bool stood = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Do("wait 0.016");
        if (shown() > 0) {
            ASSERT_EQ(Board()->UnlockedAnimatingArrows.Count, 0) << "a piece still flies at " << frame << " frames";
            ASSERT_EQ(CanvasWalk::GroupAlpha(bars) * CanvasWalk::AlphaAbove(bars), 0)
                << "the bars still show at " << frame << " frames";
        }
        if (stood) ASSERT_EQ(shown(), 1) << "the headline goes or comes in again at " << frame << " frames";
        stood = stood || shown() == 1;
    }
    EXPECT_TRUE(stood) << "the headline comes";
    EXPECT_TRUE(Try("await WinScreenButtonsView/Claim 20")["ok"] == true);
}

// A story's finale leaves its framed picture on the win screen, which the next win shares: a Lines win that comes after
// it shows its own picture, not the story's frame over it.
TEST_F(LinesEventTest, AWinAfterAStorysFinaleShowsNoStoryFrame) {
    StartAt(60, Friday);
    DismissPopups();
    if (Screen("substate") != "GalleryState") Press("TopPanelView/Back");
    EnterLevel();
    GameplayWinView& win = *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    win.StoryAnimationView->SetState(true);
    Do("solve");
    ASSERT_TRUE(Try("await WinScreenButtonsView/Claim 20")["ok"] == true);
    EXPECT_FALSE(CanvasWalk::IsOnShow(win.StoryAnimationView->Self())) << "the story's frame stands on the win";
}

// The widgets beside a won Lines picture join its screen only once the picture is uncovered, after the buttons, but the
// picture keeps their room from the start: as they land it stands where it was uncovered, at its size, clear of them.
// On a phone it used to shrink between them and slide aside as the very last thing the screen did.
TEST_F(LinesEventTest, TheWonPictureStandsStillAsTheWidgetsBesideItLand) {
    StartAt(60, Friday);
    DismissPopups();
    if (Screen("substate") != "GalleryState") Press("TopPanelView/Back");
    EnterLevel();
    GameplayWinView& win = *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    const CanvasGroup& columns = *win.Self().Find("Columns")->Get<CanvasGroup>();
    const auto shown = [] {
        const Camera& camera = Board()->MetaCameraView->PictureCamera();
        const Rect drawn = Board()->BgImage->DrawnRect();
        return Rect::Between(camera.WorldToScreenPoint(drawn.Min), camera.WorldToScreenPoint(drawn.Max()));
    };
    Do("solve");
    std::optional<Rect> uncovered;
    bool came = false;
    for (int frame = 0; frame < 60 * 15 && !came; ++frame) {
        if (!uncovered && Board()->EndAnimationView->Self().ActiveSelf()) uncovered = shown();
        came = columns.Alpha > 0;
        Do("wait 0.016");
    }
    ASSERT_TRUE(uncovered) << "the picture is uncovered";
    ASSERT_TRUE(came) << "the columns come in";
    ASSERT_GT(win.WinScreenOffersParent->ViewsCount() + win.WinScreenEventButtons->ViewsCount(), 0)
        << "a widget stands beside the picture";
    Do("wait 1.5");
    const Rect landed = shown();
    for (const float edge : {landed.Min.x - uncovered->Min.x, landed.Min.y - uncovered->Min.y,
                             landed.Max().x - uncovered->Max().x, landed.Max().y - uncovered->Max().y})
        EXPECT_NEAR(edge, 0, 1) << "the picture moves as the widgets land";
    for (const Handle<OfferIngameWidget>& widget :
         win.WinScreenOffersParent->Self().GetAllInChildren<OfferIngameWidget>()) {
        const Node& icon = widget->Button->Self();
        const Rect place = Rect::Between(ScreenSpace::FromLocal(icon, icon.LocalRect().Min),
                                         ScreenSpace::FromLocal(icon, icon.LocalRect().Max()));
        EXPECT_FALSE(place.Overlaps(landed)) << "the picture runs under an offer's icon";
    }
}

// The tutorial's note and its hand keep clear of each other, and the hand taps the head of its piece with its fingertip
// at the head's edge: all through its stroke it leaves that head in sight, which tells the way the piece goes, and the
// pieces beside its fingertip, so that the piece pressed reads as the only one.
TEST_F(LinesEventTest, TheTutorialsHandKeepsClearOfItsTextAndOfThePiecesBesideItsFingertip) {
    constexpr float SmallShare = 0.08f;
    KeepOnly({Trail});
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(450, 1100), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Options.Width = size.x;
        Options.Height = size.y;
        StartAt(46, Friday);
        Event()->Progress()->LevelProgress.Clear();
        EnterLevel();
        ASSERT_TRUE(Board()->NeedToClickTutorialArrow);
        const auto view = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TutorialView>();
        const TutorialHandView& hand = *view->TutorialHandView;
        const ImageCells shape = OpaqueCells(*hand.Hand, 40);
        ASSERT_FALSE(shape.Centers.IsEmpty());
        const Camera& camera = Board()->MetaCameraView->PictureCamera();
        const auto onScreen = [&camera](vec2int cell) {
            const Vector2 center = FatArrowsUtils::GetRealPosition({cell.x, cell.y});
            const Vector2 a = camera.WorldToScreenPoint(center - FatArrowsUtils::CellPositionSize * 0.5f);
            const Vector2 b = camera.WorldToScreenPoint(center + FatArrowsUtils::CellPositionSize * 0.5f);
            return Rect::Between(glm::min(a, b), glm::max(a, b));
        };
        const int pointedAt = Board()->TutorialArrowIndex;
        const Vector2Int headCell = Board()->Entities.at(pointedAt).HeadPosition;
        const Rect head = onScreen({headCell.x, headCell.y});
        std::optional<Vector2> press;
        Driver().WaitUntil(
            [&] {
                if (hand.Hand->Self().ActiveInHierarchy() && hand.ParentTransform->LocalScale().x < 1.01f)
                    press = ScreenSpace::FromLocal(hand.Hand->Self(), {0, 0});
                return press.has_value();
            },
            3);
        ASSERT_TRUE(press);
        // How far the fingertip lies from the head's edge, inside or out.
        const Vector2 in = glm::min(*press - head.Min, head.Max() - *press);
        const float fromEdge = head.Contains(*press) ? std::min(in.x, in.y)
                                                     : glm::distance(glm::clamp(*press, head.Min, head.Max()), *press);
        EXPECT_LE(fromEdge, head.Width() * 0.1f) << "the hand taps the head of its piece, at its edge";
        const Rect tile = head;
        List<Rect> beside{head};
        for (const FatArrowEntity& piece : Board()->Entities) {
            if (piece.ArrowUnlocked || piece.ArrowIndex == pointedAt) continue;
            for (const vec2int cell : Board()->Cells(piece.ArrowIndex)) {
                const Rect area = onScreen(cell);
                if (glm::distance(glm::clamp(*press, area.Min, area.Max()), *press) < tile.Width()) beside.Add(area);
            }
        }
        ASSERT_FALSE(beside.IsEmpty());
        List<float> covered = List<float>::Filled(beside.Count(), 0);
        Driver().WaitUntil(
            [&] {
                const Rect text = view->Self().Find("Card")->WorldRect();
                EXPECT_FALSE(text.Overlaps(hand.Hand->Self().WorldRect())) << "the hand lies over the note";
                for (int i = 0; i < beside.Count(); ++i)
                    covered[i] = std::max(covered[i], CoveredShare(*hand.Hand, shape, beside[i]));
                return false;
            },
            2);
        EXPECT_LE(covered[0], SmallShare) << "the hand lies over the head of its piece";
        for (int i = 1; i < beside.Count(); ++i) {
            EXPECT_LE(covered[i], SmallShare)
                << "the hand lies over another piece's cell at " << beside[i].Center().x << " " << beside[i].Center().y;
        }
    }
}

// During the lesson the board holds still under the hand, so that it keeps pointing at its piece: neither a drag nor
// the wheel moves or zooms it. Once the piece is tapped, both do.
TEST_F(LinesEventTest, TheBoardHoldsStillUnderTheLessonsHandAndMovesOnceItIsDone) {
    KeepOnly({Trail});
    Options.Width = 750;
    Options.Height = 1000;
    StartAt(46, Friday);
    EnterLevel();
    ASSERT_TRUE(Board()->NeedToClickTutorialArrow);
    const Camera& camera = Board()->MetaCameraView->PictureCamera();
    // The world's point in the middle of the screen, and the camera's size.
    const auto view = [&camera] {
        return std::pair{camera.OrthographicSize, camera.ViewportToWorldPoint({0.5f, 0.5f})};
    };
    Do("wait 2");
    const auto before = view();
    const Vector2 middle = Engine::Screen::Size() / 2.0f;
    Do(Format("wheel {0} {1} 3", middle.x, middle.y));
    Driver().Drag(middle, middle + Vector2(120, -120));
    Do("wait 0.5");
    EXPECT_EQ(view(), before) << "the board moved under the lesson's hand";
    ASSERT_TRUE(Board()->NeedToClickTutorialArrow);

    Do("solve 1");
    Do("wait 1.5");
    ASSERT_FALSE(Board()->NeedToClickTutorialArrow) << "the lesson is done";
    const float size = camera.OrthographicSize;
    Do(Format("wheel {0} {1} -3", middle.x, middle.y));
    Do("wait 0.5");
    EXPECT_GT(camera.OrthographicSize, size) << "the wheel zooms once the lesson is done";
}

// The board opens clear of the lesson's note and stays so once the note has gone with the lesson: the player's next
// tap lands on a board that holds still, at the size it was played at.
TEST_F(LinesEventTest, TheLessonsBoardKeepsItsPlaceOnceTheLessonIsDone) {
    KeepOnly({Trail});
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Options.Width = size.x;
        Options.Height = size.y;
        StartAt(46, Friday);
        Model().LinesTutorialCompleted = false;
        Event()->Progress()->LevelProgress.Clear();
        EnterLevel();
        ASSERT_TRUE(Board()->NeedToClickTutorialArrow);
        Do("wait 1");
        const MetaCameraView& view = *Board()->MetaCameraView;
        const float opened = view.CameraSize();
        const Vector2 place = view.PictureCameraTransform().Position();
        Do("solve 1");
        ASSERT_FALSE(Board()->NeedToClickTutorialArrow) << "the lesson is done";
        for (int frame = 0; frame < 15; ++frame) {
            Do("wait 0.1");
            EXPECT_EQ(view.CameraSize(), opened) << "the board grew as the note went";
            EXPECT_EQ(view.PictureCameraTransform().Position(), place) << "the board moved as the note went";
        }
    }
}

// The lesson takes only the piece its hand points at. A tap on another one, or beside them all, is dropped: it costs
// nothing and gives no sign, no tick, no piece moving, and the hand goes on with its press. The piece asked for then
// flies at its own tap.
TEST_F(LinesEventTest, ATapOffTheLessonsPieceIsDropped) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    EnterLevel();
    ASSERT_TRUE(Board()->NeedToClickTutorialArrow);
    const FatArrowEntity& asked = Board()->Entities.at(Board()->TutorialArrowIndex);
    const Json arrows = Do("board")["arrows"];
    const auto other = std::ranges::find_if(arrows, [&](const Json& arrow) {
        return arrow["cells"].back() != Json({asked.HeadPosition.x, asked.HeadPosition.y});
    });
    ASSERT_NE(other, arrows.end());
    const Json head = other->at("cells").back();
    const auto tapped = std::ranges::find_if(Board()->Entities, [&](const FatArrowEntity& piece) {
        return piece.HeadPosition == Vector2Int(head[0].get<int>(), head[1].get<int>());
    });
    ASSERT_NE(tapped, Board()->Entities.end());
    const auto view = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TutorialView>();
    const TutorialHandView& hand = *view->TutorialHandView;
    const int hearts = Board()->Hearts;
    const int taps = Board()->LevelProgress->ArrowTaps;

    const struct {
        const char* Name;
        Vector2 At;
    } cases[] = {
        {"on another piece", {other->at("px").get<float>(), other->at("py").get<float>()}},
        {"beside every piece", {4, Engine::Screen::Size().y / 2}},
    };
    for (const auto& tap : cases) {
        SCOPED_TRACE(tap.Name);
        Do("wait 1.15");
        Do("sounds");
        const Tween press = hand.Sequence;
        const Vector2 askedHead = asked.View->GetHeadPosition();
        const Vector2 tappedAt = tapped->View->Self().Position();
        Do(Format("tap {0} {1}", tap.At.x, tap.At.y));
        float moved = 0;
        Driver().WaitUntil(
            [&] {
                moved = std::max({moved, glm::distance(asked.View->GetHeadPosition(), askedHead),
                                  glm::distance(tapped->View->Self().Position(), tappedAt)});
                return false;
            },
            1);
        EXPECT_EQ(Do("sounds")["sounds"], Json::array());
        EXPECT_EQ(moved, 0) << "a piece moved";
        EXPECT_TRUE(hand.Sequence == press) << "the hand started its press anew";
        EXPECT_TRUE(Board()->NeedToClickTutorialArrow);
        EXPECT_FALSE(tapped->ArrowUnlocked);
        EXPECT_EQ(Board()->Hearts, hearts);
        EXPECT_EQ(Board()->LevelProgress->ArrowTaps, taps);
    }

    const Json pointed = *std::ranges::find_if(arrows, [&](const Json& arrow) {
        return arrow["cells"].back() == Json({asked.HeadPosition.x, asked.HeadPosition.y});
    });
    Do(Format("tap {0} {1}", pointed["px"].get<int>(), pointed["py"].get<int>()));
    Do("wait 1.5");
    EXPECT_TRUE(asked.ArrowUnlocked);
    EXPECT_FALSE(Board()->NeedToClickTutorialArrow) << "the lesson is done";
}

TEST_F(LinesEventTest, ABlockedArrowCostsOneHeartOnceAndALossIsBoughtBackOrRestarted) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    // A board of forty arrows has blocked ones enough for two losses.
    for (int level = 0; level < 10; ++level) Event()->CompleteLevel(Event()->GetCurrentLevelId());
    EnterLevel();
    // Without a settings button the coins take its place, as far from the right edge as the exit from the left.
    const auto bars = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>();
    const auto screenRect = [](const Node& node) {
        const Rect local = node.LocalRect();
        return Rect::Between(ScreenSpace::FromLocal(node, local.Min), ScreenSpace::FromLocal(node, local.Max()));
    };
    const Rect exit = screenRect(*bars->Self().Find("Exit"));
    const Rect coins = screenRect(bars->CoinsBarView->Self());
    EXPECT_NEAR(Engine::Screen::Size().x - coins.Max().x, exit.Min.x, 2) << "the top row is balanced";

    std::vector<Json> blocked = BlockedArrows();
    ASSERT_GE(blocked.size(), 3u);
    // A failed arrow wears a mark beside the error colour, which alone does not read among red arrows; the others
    // wear none, and a restarted board none at all.
    const auto marked = [] {
        return std::ranges::count_if(
            Board()->Entities, [](const FatArrowEntity& arrow) { return arrow.View && arrow.View->HasFailedMark(); });
    };
    // The mark's dark edge runs all round the arrow, thicker than the others' lip, its fill is hatched, as the error
    // colour alone is one red among a red picture's, and both stay through its slide.
    const auto edged = [] {
        return std::ranges::count_if(Board()->Entities, [](const FatArrowEntity& arrow) {
            return arrow.View && std::ranges::all_of(arrow.View->Segments(), [](const auto& segment) {
                       const Sprite& shown = segment->TileShadowSpriteRenderer->Sprite();
                       const Sprite& tile = segment->TileSpriteRenderer->Sprite();
                       return shown && shown == segment->FailedEdgeSprite && shown != segment->EdgeSprite && tile &&
                              tile == segment->FailedTileSprite && tile != segment->TileSprite;
                   });
        });
    };
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(edged(), 0);
    Tap(blocked[0]);
    Tap(blocked[0]);
    EXPECT_EQ(marked(), 1) << "the failed arrow is marked";
    EXPECT_EQ(edged(), 1) << "by its edge and its hatched fill too";
    EXPECT_EQ(Board()->Hearts, 2) << "the second failure of an arrow is free";
    EXPECT_EQ(Board()->LevelProgress->Fails, 1);
    EXPECT_EQ(Board()->LevelProgress->ArrowTaps, 2);
    Tap(blocked[1]);
    Tap(blocked[2]);
    Driver().WaitUntil([this] { return Screen("substate") == "LinesLoseState"; }, 10);
    ASSERT_EQ(Screen("substate"), "LinesLoseState");
    const Rect covering = screenRect(Node::World().GetInChildren<GameLostView>()->CoinsView->Self());
    EXPECT_NEAR(covering.Min.x, coins.Min.x, 1) << "the lose window's coins lie over the level's";

    Do("ads reward");
    Press("NoHeartsView/Ad");
    Driver().WaitUntil([this] { return Screen("substate") == "LinesGameplayState"; }, 10);
    EXPECT_EQ(Board()->Hearts, 3);
    EXPECT_EQ(Board()->LevelProgress->HeartsRestoreUsed, 1);
    // The hearts given back stand empty under the going window and then fill, as in an arrow level.
    const auto full = [&] {
        return std::ranges::count_if(bars->HeartsBarView->Self().GetAllInChildren<Image>(), [](const auto& heart) {
            return heart->Self().ActiveInHierarchy() && heart->Sprite.Key() == Lives::Picture(LivesKind::Hearts) &&
                   heart->Self().LocalScale().x > 0.5f;
        });
    };
    EXPECT_EQ(full(), 0) << "the row stood full at once";
    Do("wait 1.5");
    EXPECT_EQ(full(), 3);

    // Arrows that failed before cost nothing; three others do.
    const int arrows = Board()->ArrowCount();
    std::set<Json> failed;
    for (int k = 0; k < 3; ++k) failed.insert(blocked[k]["cells"]);
    for (int taps = 0; taps < 12 && Screen("substate") == "LinesGameplayState"; ++taps) {
        const std::vector<Json> fresh = BlockedArrows();
        const auto next =
            std::ranges::find_if(fresh, [&](const Json& arrow) { return !failed.contains(arrow["cells"]); });
        ASSERT_NE(next, fresh.end()) << "no untried blocked arrow is left";
        failed.insert((*next)["cells"]);
        Tap(*next);
    }
    Driver().WaitUntil([this] { return Screen("substate") == "LinesLoseState"; }, 10);
    // The lose window and the restart panel answer only their buttons, as on a picture's level: the back key neither
    // gives up nor steps back.
    Driver().WaitUntil([this] { return CanPress("NoHeartsView/GiveUp"); }, 10);
    Do("back");
    Do("wait 1");
    EXPECT_TRUE(CanPress("NoHeartsView/GiveUp")) << "the back key gives nothing up";
    EXPECT_FALSE(CanPress("NoHeartsRestartView/Restart"));
    Press("NoHeartsView/GiveUp");
    Driver().WaitUntil([this] { return CanPress("NoHeartsRestartView/Restart"); }, 10);
    const Json texts = Do("screen")["texts"];
    EXPECT_TRUE(std::ranges::find(texts, Json(Localization::Translate("restart.description_lines"))) != texts.end())
        << "a Lines level has no picture to lose: " << texts;
    Do("wait 0.5");
    Do("back");
    Do("wait 1");
    EXPECT_TRUE(CanPress("NoHeartsRestartView/Restart")) << "nor steps back from the question";
    Press("NoHeartsRestartView/Return");
    Driver().WaitUntil([this] { return CanPress("NoHeartsView/GiveUp"); }, 10);
    EXPECT_FALSE(CanPress("NoHeartsRestartView/Restart"));
    Press("NoHeartsView/GiveUp");
    Press("NoHeartsRestartView/Restart");
    Driver().WaitUntil([] { return Board() && Board()->CanProcessInput; }, 20);
    EXPECT_EQ(Board()->Hearts, 3);
    EXPECT_EQ(Do("board")["arrows"].size(), static_cast<std::size_t>(arrows)) << "every arrow is back";
    EXPECT_EQ(marked(), 0) << "no arrow of the new board is marked";
    EXPECT_EQ(Board()->LevelProgress->HeartsRestoreUsed, 0);
}

TEST_F(LinesEventTest, ALossStillOffersTheAdWhenAPatchLeavesNoRestorePrices) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    for (int level = 0; level < 10; ++level) Event()->CompleteLevel(Event()->GetCurrentLevelId());
    Container::Current()->Resolve<ConfigsProvider>()->GameDifficultyConfig->RestartPriceData.Clear();
    EnterLevel();

    const std::vector<Json> blocked = BlockedArrows();
    ASSERT_GE(blocked.size(), 3u);
    for (int k = 0; k < 3; ++k) Tap(blocked[k]);
    Driver().WaitUntil([this] { return Screen("substate") == "LinesLoseState"; }, 10);
    Do("ads reward");
    Press("NoHeartsView/Ad");
    Driver().WaitUntil([this] { return Screen("substate") == "LinesGameplayState"; }, 10);
    EXPECT_EQ(Board()->Hearts, 3);
}

// Each buy-back of a level costs the next price of the table, and every one after its last the last price; each gives
// the level's hearts back whole.
TEST_F(LinesEventTest, EachBuyBackOfALevelCostsTheNextPriceUpToTheLast) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    for (int level = 0; level < 10; ++level) Event()->CompleteLevel(Event()->GetCurrentLevelId());
    // Prices that differ each from the next, so that a restore charged at the wrong step shows.
    const List<int> prices = {30, 50, 80};
    Container::Current()->Resolve<ConfigsProvider>()->GameDifficultyConfig->RestartPriceData =
        prices.Select([](int amount) { return HeartRestoreData{New<Coins>(amount), true}; });
    EnterLevel();

    std::set<Json> failed;
    for (int restore = 0; restore <= prices.Count(); ++restore) {
        SCOPED_TRACE(restore);
        for (int taps = 0; taps < 12 && Screen("substate") == "LinesGameplayState"; ++taps) {
            const std::vector<Json> fresh = BlockedArrows();
            const auto next =
                std::ranges::find_if(fresh, [&](const Json& arrow) { return !failed.contains(arrow["cells"]); });
            ASSERT_NE(next, fresh.end()) << "no untried blocked arrow is left";
            failed.insert((*next)["cells"]);
            Tap(*next);
        }
        ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("NoHeartsView/Price"); }, 10));
        Model().Coins = 1000;
        Press("NoHeartsView/Price");
        ASSERT_TRUE(Driver().WaitUntil([this] { return Screen("substate") == "LinesGameplayState"; }, 10));
        EXPECT_EQ(1000 - Model().Coins, prices[std::min(restore, prices.Count() - 1)]);
        EXPECT_EQ(Board()->Hearts, 3);
        EXPECT_EQ(Board()->LevelProgress->HeartsRestoreUsed, restore + 1);
    }
}

TEST_F(LinesEventTest, TheHintShowsAFreeArrowForOneBoosterAndALevelResumesAfterAKill) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    const int hints = Model().BoostersAmount[static_cast<int>(BoosterType::Hint)];
    ASSERT_GT(hints, 0);
    Press("BoosterButtonView/Hint");
    Do("wait 0.2");
    EXPECT_FALSE(Board()->IsInputAvailable) << "play waits while the hint shows";
    Do("wait 4");
    EXPECT_TRUE(Board()->IsInputAvailable);
    EXPECT_EQ(Model().BoostersAmount[static_cast<int>(BoosterType::Hint)], hints - 1);

    // Without a hint in stock, coins buy a pack and use one of it at once, those still flying to the counter too.
    Model().BoostersAmount[static_cast<int>(BoosterType::Hint)] = 0;
    Model().Coins = 500;
    auto& coins = *Container::Current()->Resolve<CoinsController>();
    coins.UpdateReservedCoins(500);
    Press("BoosterButtonView/Hint");
    Do("wait 4");
    EXPECT_FALSE(Shows("BankView")) << "the coins just bought pay for it";
    EXPECT_LT(Model().Coins, 500);
    coins.UpdateReservedCoins(-500);
    EXPECT_EQ(Model().BoostersAmount[static_cast<int>(BoosterType::Hint)], 0) << "a pack of one, used";
    EXPECT_TRUE(Board()->IsInputAvailable);

    Do("solve 3");
    Do("wait 1");
    const List<bool> unlocked = Board()->LevelProgress->UnlockedArrows;
    const std::size_t left = Do("board")["arrows"].size();
    Relaunch();
    EnterLevel();
    EXPECT_EQ(Board()->LevelProgress->UnlockedArrows, unlocked);
    EXPECT_EQ(Do("board")["arrows"].size(), left);

    // A record whose failed arrows do not match the board any more starts the level afresh.
    const Ref<LinesLevelProgress> record = Board()->LevelProgress;
    Press("GameplayBarsView/Exit");
    Do("wait 2");
    record->ErrorArrows = {true};
    EnterLevel();
    EXPECT_EQ(Do("board")["arrows"].size(), static_cast<std::size_t>(Board()->ArrowCount()));
    EXPECT_EQ(Board()->LevelProgress->ErrorArrows.Count(), Board()->ArrowCount());
}

// The hinted arrow lights up like a board's: a green rim and glow round it, over the arrows beside it, that stays
// until it is tapped or some seconds have passed.
TEST_F(LinesEventTest, TheHintedArrowStaysLitUntilItIsTappedOrSomeSecondsHavePassed) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    const auto marked = [] {
        std::vector<const FatArrowEntity*> found;
        for (const FatArrowEntity& entity : Board()->Entities)
            if (entity.View && entity.View->IsHintMarked()) found.push_back(&entity);
        return found;
    };
    const auto highestOrder = [](const FatArrowFullView& view, bool ofTheHint) {
        int order = INT32_MIN;
        for (const auto& segment : view.Segments()) {
            for (const auto& sprite : segment->Self().GetAllInChildren<SpriteRenderer>()) {
                const bool isHint = sprite == segment->HintRimRenderer || sprite == segment->HintGlowRenderer;
                if (isHint == ofTheHint && sprite->IsActiveAndEnabled()) order = std::max(order, sprite->SortingOrder);
            }
        }
        return order;
    };

    Press("BoosterButtonView/Hint");
    Do("wait 2");
    const std::vector<const FatArrowEntity*> lit = marked();
    ASSERT_EQ(lit.size(), 1u) << "the hinted arrow, and it alone, is still marked after two seconds";
    const FatArrowFullView& view = *lit[0]->View;
    for (const auto& segment : view.Segments()) {
        EXPECT_TRUE(segment->HintRimRenderer->IsActiveAndEnabled());
        EXPECT_GT(segment->HintRimRenderer->Alpha(), 0.3f);
    }
    for (const FatArrowEntity& other : Board()->Entities) {
        if (&other != lit[0] && other.View)
            EXPECT_GT(highestOrder(view, true), highestOrder(*other.View, false)) << "drawn over the others";
    }
    EXPECT_GT(highestOrder(view, false), highestOrder(view, true)) << "and under the arrow itself";
    Do("wait 6");
    EXPECT_TRUE(marked().empty()) << "the mark goes by itself";

    Press("BoosterButtonView/Hint");
    Driver().WaitUntil([] { return Board()->IsInputAvailable; }, 5);
    ASSERT_EQ(marked().size(), 1u) << "still marked when play may go on";
    const FatArrowEntity& hinted = *marked()[0];
    const Json board = Do("board");
    for (const Json& arrow : board["arrows"]) {
        const Json& head = arrow["cells"].back();
        if (Vector2Int(head[0], head[1]) != hinted.HeadPosition) continue;
        Do(Format("tap {0} {1}", arrow["px"].get<int>(), arrow["py"].get<int>()));
    }
    EXPECT_TRUE(hinted.ArrowUnlocked) << "the first tap after the hint, whose button was let go during it, counts";
    EXPECT_TRUE(marked().empty()) << "and takes the mark off";

    // A hint while the last one's mark still shows takes it off: one arrow is marked at a time.
    Model().BoostersAmount[static_cast<int>(BoosterType::Hint)] = 5;
    std::set<const FatArrowEntity*> shown;
    for (int hint = 0; hint < 4; ++hint) {
        Driver().WaitUntil([] { return Board()->IsInputAvailable; }, 5);
        Press("BoosterButtonView/Hint");
        Do("wait 1");
        const std::vector<const FatArrowEntity*> now = marked();
        ASSERT_EQ(now.size(), 1u) << "after hint " << hint;
        shown.insert(now[0]);
    }
    EXPECT_GT(shown.size(), 1u) << "the hints showed more than one arrow";
}

TEST_F(LinesEventTest, TheFirstVisitsInfoShowsTheEventsOwnHintPictures) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    const Ref<LinesEventData> data = Event()->Data;
    data->InfoViewHint2 = Sprite("emoji/wrapped-gift");
    data->InfoViewHint3 = Sprite("emoji/collision");
    data->MaxHearts = 5;
    DismissPopups();
    OpenCard(Trail);
    Driver().WaitUntil([this] { return Shows("EventInfoView"); }, 15);
    const auto overlays = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<SpawnOverlaysContainer>();
    ASSERT_TRUE(overlays);
    const Handle<EventInfoView> info = overlays->Self().GetInChildren<EventInfoView>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->StepIcon(1).Sprite, data->InfoViewHint2);
    EXPECT_EQ(info->StepIcon(2).Sprite, data->InfoViewHint3);
    EXPECT_EQ(info->StepIcon(0).Sprite, Sprite("emoji/backhand-index-pointing-up")) << "the first hint is the window's";
    // The steps speak of what the event's levels ask: a tap on an arrow with a clear way out slides it out, and each
    // level gives so many hearts, of which a blocked arrow takes one on its first blocked tap alone.
    EXPECT_NE(info->StepText(0).Text().find("clear way out"), std::string::npos) << info->StepText(0).Text();
    EXPECT_NE(info->StepText(1).Text().find("5 hearts"), std::string::npos) << info->StepText(1).Text();
    EXPECT_NE(info->StepText(1).Text().find("only the first time"), std::string::npos) << info->StepText(1).Text();

    // The steps stand on a card under the window's own hero, and the prompt at the card's foot, off the Play button
    // and the map's levels around the card.
    Do("wait 3");
    const auto main = Node::World().GetInChildren<LinesEventMainView>();
    ASSERT_TRUE(main);
    EXPECT_TRUE(info->Hero().Self().ActiveInHierarchy());
    EXPECT_EQ(info->Hero().Sprite, main->Hero());
    const Rect card = info->Self().Find("Panel")->WorldRect();
    const Rect prompt = info->Prompt().Self().WorldRect();
    // The card covers what lies under it, so that a prompt on it stands over none of the window's buttons.
    EXPECT_TRUE(card.Contains(prompt.Min) && card.Contains(prompt.Max())) << "the prompt is on the card";
    const Handle<Node> play = main->Self().Find("Play");
    ASSERT_TRUE(play);
    EXPECT_FALSE(prompt.Overlaps(play->WorldRect())) << "the prompt keeps off the Play button";

    // Without a picture of the event's own, the hint about a stage's gift shows the gift that the map shows.
    data->InfoViewHint3 = {};
    DismissPopups();
    Press("LinesEventMainView/Info");
    ASSERT_TRUE(Driver().WaitUntil([this] { return Shows("EventInfoView"); }, 5));
    const Handle<EventInfoView> again = overlays->Self().GetInChildren<EventInfoView>();
    ASSERT_TRUE(again);
    for (const auto& level : Node::World().GetAllInChildren<LinesLevelView>()) {
        if (level->GiftRect->ActiveInHierarchy()) EXPECT_EQ(again->StepIcon(2).Sprite, level->GiftPicture());
    }
    EXPECT_NE(again->StepIcon(2).Sprite, Sprite("emoji/wrapped-gift"));
}

TEST_F(LinesEventTest, ASavedPlaceOutsideItsStageIsHeldInsideIt) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    const Ref<LinesEvent> event = Event();
    const List<std::string>& firstStage = event->Data->Stages[0].Levels;
    event->Progress()->CurrentStageLevel = 99;
    EXPECT_EQ(event->GetCurrentLevelId(), firstStage.Last());
    event->Progress()->CurrentStageLevel = -3;
    EXPECT_EQ(event->GetCurrentLevelId(), firstStage.First());
    event->Progress()->CurrentStage = -1;
    EXPECT_EQ(event->GetCurrentLevelId(), "");
    event->StartCurrentLevel();
    EXPECT_EQ(Screen("state"), "MetaGameState") << "no level to start";
}

// A trail that runs out with a stage's gift unopened pays it by its end popup at the next visit of the gallery, once,
// and goes: the owed coins stand on it with their amount.
TEST_F(LinesEventTest, AnExpiredEventPaysItsUnclaimedStageGiftByItsEndPopupOnceAndGoes) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    for (int level = 0; level < Event()->Data->Stages[0].Levels.Count(); ++level) {
        Event()->CompleteLevel(Event()->GetCurrentLevelId());
    }
    const int coins = Model().Coins;
    const int owed = CoinsIn(Event()->Data->Stages[0].Rewards);
    ASSERT_GT(owed, 0);

    Relaunch(2 * SecondsPerDay);
    ASSERT_TRUE(Event()) << "it waits for its gift";
    EXPECT_TRUE(Event()->Progress()->HasUnclaimedRewardsTimeout);
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("EventClaimRewardsView/Claim"); }, 10));
    EXPECT_TRUE(Node::World().GetInChildren<EventClaimRewardsView>()->Self().GetAllInChildren<Label>().Any(
        [owed](const Handle<Label>& label) {
            return label->Self().ActiveInHierarchy() && label->Text() == std::to_string(owed);
        }));
    Press("EventClaimRewardsView/Claim");
    DismissPopups();
    Do("wait 2");
    EXPECT_EQ(Model().Coins, coins + owed);
    EXPECT_FALSE(Event());
    EXPECT_TRUE(Model().LinesEventsProgress.IsEmpty());
    EXPECT_EQ(Substate(), "GalleryState");

    Relaunch();
    EXPECT_EQ(Model().Coins, coins + owed) << "paid once";
    EXPECT_FALSE(Shows("EventClaimRewardsView"));
}

TEST_F(LinesEventTest, AWinWithoutAContinueConfigAndABrokenBoardBothEndInTheWindow) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    Container::Current()->Resolve<ConfigsProvider>()->ContinueConfig = nullptr;
    EnterLevel();
    WinAndReturn();
    EXPECT_EQ(Event()->Progress()->CompletedLevels.Count(), 1);

    // A downloaded board whose lists disagree is refused before anything reads past them.
    const auto assets = Container::Current()->Resolve<AssetProvider>();
    const Ref<LevelData> level = assets->Load<LevelData>(Event()->GetCurrentLevelId()).Result();
    ASSERT_TRUE(level && level->LinesData);
    level->LinesData->ElementOffsets.Last() = level->LinesData->Positions.Count();
    Do("errors");
    Press("LinesEventMainView/Play");
    Do("wait 3");
    EXPECT_EQ(Screen("substate"), "LinesEventMainState");
    EXPECT_NE(Do("errors").dump().find("No lines data"), std::string::npos);
}

// As after a picture, the back key takes the win's plain way out once it shows, back to the event's window.
TEST_F(LinesEventTest, TheBackKeyLeavesTheWinByItsPlainWayOut) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    Do("solve");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("WinScreenButtonsView/Claim"); }, 30));
    Do("wait 1");
    Do("back");
    EXPECT_TRUE(Driver().WaitUntil([this] { return Screen("substate") == "LinesEventMainState"; }, 15));
    EXPECT_EQ(Event()->Progress()->CompletedLevels.Count(), 1);
}

TEST_F(LinesEventTest, TheDaysSecretLevelStartsFromTheWinScreen) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    ASSERT_FALSE(Model().DailyQuestProgress.IsEmpty());
    for (const auto& quest : Model().DailyQuestProgress) quest->Current = quest->Target;
    EnterLevel();
    Do("solve");
    Driver().WaitUntil([this] { return CanPress("DailyQuestsView/Play"); }, 30);
    ASSERT_EQ(Container::Current()->Resolve<SecretLevelsListener>()->GetSecretLevelState(), SecretLevelStatus::Open);
    Press("DailyQuestsView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], Model().SecretLevelState.CurrentLevel);
    EXPECT_EQ(Event()->Progress()->CompletedLevels.Count(), 1);
}

TEST_F(LinesEventTest, ALevelPickedOnTheWinScreenThatAsksForItsOwnPriceHasNoAdBeforeIt) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    Do("solve");
    Driver().WaitUntil([this] { return CanPress("WinScreenButtonsView/Claim"); }, 30);
    const auto configs = Container::Current()->Resolve<ConfigsProvider>();
    *configs->InterstitialAdsConfig = {.IsEnabled = true,
                                       .ActivePlacements = {InterstitialPlacementType::WinLevelSelect}};
    Do("skip 600");
    Do("wait 1.5");
    const auto interstitials = Container::Current()->Resolve<InterstitialAdsController>();
    ASSERT_TRUE(interstitials->AdReady(InterstitialPlacementType::WinLevelSelect));

    const auto premium = Container::Current()->Resolve<PremiumLevelsHelper>();
    const std::string level = configs->GameConfig->Levels.FindOr(
        [&](const std::string& id) { return premium->IsPremiumLevel(id) && !Model().CompletedLevels.Contains(id); });
    ASSERT_FALSE(level.empty());
    Model().Tickets = 1;
    Container::Current()->Resolve<WinNextLevelSelectPanelHelper>()->OnStart.Raise(
        New<LevelStartData>(LevelStartData{.LevelId = level}));
    EXPECT_EQ(Screen("state"), "MainGameState") << "the ticket unlocks it at once";
    EXPECT_EQ(Model().Tickets, 0);
}

// The win's coins are held back from the moment they are paid: the level's counter and then the win screen's keep the
// balance the level began with, and once the win is left for the event's window they fly into the win's own counter,
// which counts up as they land, before the window comes in over it with the whole balance.
TEST_F(LinesEventTest, TheCountersKeepTheBalanceTheLevelBeganWithUntilTheWinsCoinsFlyIn) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    const auto coins = Container::Current()->Resolve<CoinsController>();
    const int before = Model().Coins;
    ASSERT_EQ(coins->GetShownCoins(), before);
    Do("solve");
    for (int step = 0; !CanPress("WinScreenButtonsView/Claim"); ++step) {
        ASSERT_LT(step, 600) << "the win screen's buttons never came";
        ASSERT_EQ(coins->GetShownCoins(), before) << Screen("substate");
        Do("wait 0.05");
    }
    EXPECT_GT(Model().Coins, before) << "the win is paid";
    EXPECT_EQ(coins->GetShownCoins(), before);
    Press("WinScreenButtonsView/Claim");
    std::set<int> shown;
    ASSERT_TRUE(Driver().WaitUntil(
        [&] {
            if (Screen("substate") == "LinesWinState") shown.insert(coins->GetShownCoins());
            return Screen("substate") == "LinesEventMainState";
        },
        15));
    const auto win = Node::World().GetInChildren<GameplayWinView>();
    EXPECT_TRUE(win->IsEnabled()) << "the win screen fades away above the window";
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(*shown.begin(), before) << "the counter waited for the coins";
    EXPECT_GT(*shown.rbegin(), before) << "the win was left before its coins landed on it";
    EXPECT_GT(shown.size(), 2U) << "it counted up as they landed";
    EXPECT_EQ(coins->GetShownCoins(), Model().Coins) << "the window's counter shows the whole balance";
    Do("wait 1");
    EXPECT_FALSE(win->IsEnabled());
}

// On the way out the win screen fades away above the window with a copy of the won picture where it stood, under the
// cards, and only once the screen has gone are the copy and the cards taken down.
TEST_F(LinesEventTest, TheWonPictureAndTheCardsStayOnTheWinScreenAsItFades) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    Do("solve");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("WinScreenButtonsView/Claim"); }, 30));
    const Ref<FatArrowsContext> context = Container::Current()->Resolve<FatArrowsContextContainer>()->Context;
    const Handle<LevelBgImage> picture = context->BgImage;
    ASSERT_TRUE(picture);
    const Sprite sprite = context->LevelData->MainSprite;
    const Rect drawn = picture->DrawnRect();
    const Camera& camera = *Camera::Main();
    const Rect place = Rect::Between(camera.WorldToScreenPoint(drawn.Min), camera.WorldToScreenPoint(drawn.Max()));
    const auto win = Node::World().GetInChildren<GameplayWinView>();
    const Handle<Node> cards = win->CardsScrollWinView->ContentRect;
    const auto shownCards = [&cards] {
        return std::ranges::count_if(cards->Children(), [](const Node* card) { return card->ActiveSelf(); });
    };
    const auto cardsBefore = shownCards();
    ASSERT_GT(cardsBefore, 0);

    Press("WinScreenButtonsView/Claim");
    ASSERT_TRUE(Driver().WaitUntil([this] { return Screen("substate") == "LinesEventMainState"; }, 15));
    const Handle<Image> held = win->Self().Find("HeldPicture")->GetInChildren<Image>();
    ASSERT_TRUE(held);
    EXPECT_TRUE(win->IsEnabled() && held->Self().ActiveInHierarchy()) << "the picture stands on the fading screen";
    EXPECT_TRUE(held->Sprite == sprite);
    const Rect copy = ScreenSpace::RectOf(held->Self());
    EXPECT_NEAR(copy.Center().x, place.Center().x, 2);
    EXPECT_NEAR(copy.Center().y, place.Center().y, 2);
    EXPECT_NEAR(copy.Width(), place.Width(), 2);
    EXPECT_NEAR(copy.Height(), place.Height(), 2);
    EXPECT_EQ(shownCards(), cardsBefore) << "the cards stay as it fades";
    EXPECT_FALSE(picture && picture->Self().ActiveInHierarchy())
        << "the level's picture went back to its pool with the level";

    Do("wait 1");
    EXPECT_FALSE(win->IsEnabled());
    EXPECT_FALSE(held->Self().ActiveSelf());
    EXPECT_EQ(shownCards(), 0);
    EXPECT_FALSE(picture && picture->Self().ActiveInHierarchy()) << "the picture has gone back to its pool";
}

// The confetti stays in front of the copy of the won picture as the screen fades away above the window, and fades with
// it.
TEST_F(LinesEventTest, TheConfettiFadesWithTheScreenInFrontOfItsHeldPicture) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    Do("solve");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("WinScreenButtonsView/Claim"); }, 30));
    const auto win = Node::World().GetInChildren<GameplayWinView>();
    ExpectTheWinsShowToFadeWithIt(
        Driver(), [this] { Press("WinScreenButtonsView/Claim"); },
        [win] { return Handle<Node>(win->Self().Find("HeldPicture")->Child(0)); });
}

// A video that could not show ends a Lines win as it ends every win: the buttons leave, the plain coins fly into the
// win's counter, and only then does the note say that they are paid, over no button that offers them again.
TEST_F(LinesEventTest, AFailedAdTakesTheWinsButtonsAwayAndPaysIntoItsCounterBeforeTheNote) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    Model().Tickets = 0;
    EnterLevel();
    Do("solve");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("WinScreenButtonsView/Multiply"); }, 30));
    const auto coins = Container::Current()->Resolve<CoinsController>();
    const int wallet = Model().Coins;
    const int plain = wallet - coins->GetShownCoins();
    ASSERT_GT(plain, 0) << "the counter holds the win's coins back";
    const std::string note = Localization::TranslateCount("ads.show_failed_paid", plain);

    Do("ads fail");
    Press("WinScreenButtonsView/Multiply");
    ASSERT_TRUE(Driver().WaitUntil([&] { return Contains(Do("screen").dump(), note); }, 3));
    EXPECT_EQ(coins->GetShownCoins(), wallet);
    const Json screen = Do("screen");
    EXPECT_EQ(screen["substate"], "LinesWinState");
    for (const Json& button : screen["buttons"]) {
        EXPECT_FALSE(button["name"].get<std::string>().starts_with("WinScreenButtonsView/")) << button["name"];
    }
    EXPECT_TRUE(Driver().WaitUntil([this] { return Screen("substate") == "LinesEventMainState"; }, 10));
    EXPECT_EQ(Model().Coins, wallet);
}

}  // namespace

// A stage's gift tapped while the window is busy (its entry, a win being shown, a claim) opens no bubble.
TEST_F(LinesEventTest, AStagesGiftOpensItsBubbleOnlyWhileTheWindowTakesTaps) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    DismissPopups();
    OpenCard(Trail);
    DismissPopups();
    Do("wait 2");
    const auto windows =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<EventMainWindowsContainer>();
    ASSERT_TRUE(windows);
    const auto anyOpen = [&windows] {
        const auto bubbles = windows->Self().GetAllInChildren<CalendarGiftInfoView>();
        return std::ranges::any_of(bubbles, [](const auto& bubble) { return bubble->Opened; });
    };
    MetaGameInputBlocker::SetTransitionBlocked(true, MetaGameInputBlockSource::EventHint);
    Do("press LinesLevelView/Gift");
    Do("wait 1");
    EXPECT_FALSE(anyOpen());
    MetaGameInputBlocker::SetTransitionBlocked(false, MetaGameInputBlockSource::EventHint);
    Do("press LinesLevelView/Gift");
    Do("wait 1");
    EXPECT_TRUE(anyOpen());
}

// A big board opens with its cells drawn about as big as the reference phone's playing zoom draws them, no smaller, and
// zoomed in it goes on under the grounds of the bars; drawn out it shows whole between the grounds, clear of their
// soft edges, and a view saved so on a narrower window resumes within a wider one's limits.
TEST_F(LinesEventTest, ABigBoardOpensAtASizeWhoseCellsCanBeTouchedUnderTheGroundsOfTheBars) {
    KeepOnly({Trail});
    const auto drawnOutWhole = [] {
        const Ref<FatArrowsContext> board = Board();
        const Camera& camera = board->MetaCameraView->PictureCamera();
        const auto grounds =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
        const float units = Engine::Screen::Size().y / MetaCameraView::CanvasHeight();
        const Vector2 low = camera.WorldToScreenPoint(board->LevelRect.Min);
        const Vector2 high = camera.WorldToScreenPoint(board->LevelRect.Max());
        EXPECT_LE(board->MetaCameraView->CameraSize(), board->MaxCamScale + 1e-3f);
        EXPECT_GE(low.x, HudMetrics::SideEdge * units - 0.5f) << "the whole board shows";
        EXPECT_LE(high.x, Engine::Screen::Size().x - HudMetrics::SideEdge * units + 0.5f);
        EXPECT_GE(low.y, grounds->ScreenBottomGround() + HudMetrics::GroundEdge * units - 0.5f)
            << "clear of the grounds' soft edges";
        EXPECT_LE(high.y, grounds->ScreenTopGround() - HudMetrics::GroundEdge * units + 0.5f);
    };
    for (const Vector2Int size : {Vector2Int(750, 1000), Vector2Int(450, 974)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Options.Width = size.x;
        Options.Height = size.y;
        StartAt(46, Friday);
        // Past the lesson, which holds the board still.
        Model().LinesTutorialCompleted = true;
        const Ref<LinesEvent> event = Event();
        event->Progress()->CurrentStage = event->Data->Stages.Count() - 1;
        event->Progress()->CurrentStageLevel = event->Data->Stages.Last().Levels.Count() - 1;
        event->Progress()->LevelProgress.Clear();
        EnterLevel();
        const Ref<FatArrowsContext> board = Board();
        const MetaCameraView& camera = *board->MetaCameraView;
        const float reference = 20 * MetaCameraView::CanvasHeight() / 2436;
        // Drawn out a little at most, where its rows then stand whole between the grounds.
        EXPECT_LE(camera.CameraSize(), reference / FatArrowsCameraUtils::LeastWholeShare + 1e-3f)
            << "no farther out than the reference's playing zoom";
        EXPECT_GT(camera.CameraSize(), 0.85f * reference) << "and nearer only to end on the lines between columns";
        const auto grounds =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
        ASSERT_TRUE(grounds->IsEnabled()) << "the bars stand on their grounds";
        EXPECT_EQ(grounds->CanvasGroup->Alpha, 1);
        for (int turn = 0; turn < 3; ++turn) Driver().Wheel(Engine::Screen::Size() / 2.0f, 100);
        Do("wait 1");
        const Vector2 closeLow = camera.PictureCamera().WorldToScreenPoint(board->LevelRect.Min);
        const Vector2 closeHigh = camera.PictureCamera().WorldToScreenPoint(board->LevelRect.Max());
        EXPECT_GT(closeHigh.y, grounds->ScreenTopGround()) << "zoomed in, it passes under the ground of the top row";
        EXPECT_LT(closeLow.y, grounds->ScreenBottomGround()) << "and under the hint's";

        for (int turn = 0; turn < 3; ++turn) Driver().Wheel(Engine::Screen::Size() / 2.0f, -100);
        Do("wait 1");
        drawnOutWhole();
        // Dragged off to a corner and let go, the whole board comes back to rest on its middle.
        const Vector2 middle = Engine::Screen::Size() / 2.0f;
        for (int drag = 0; drag < 4; ++drag) Driver().Drag(middle, middle + Vector2(150, -150));
        Do("wait 2");
        drawnOutWhole();
        const Vector2 left = camera.PictureCamera().WorldToScreenPoint(board->LevelRect.Min);
        const Vector2 right = camera.PictureCamera().WorldToScreenPoint(board->LevelRect.Max());
        EXPECT_NEAR(left.x, Engine::Screen::Size().x - right.x, 1) << "on its middle across";
        EXPECT_NEAR(board->LevelRect.Center().y, board->ScreenRect.Center().y, 0.05f) << "and between the bars";
    }
    // Left drawn out on the phone, the level comes back on the wider window as far out as that one allows.
    Options.Width = 750;
    Options.Height = 1000;
    StartAt(46, Friday);
    // Past the lesson, which holds the board still.
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    Do("wait 1");
    drawnOutWhole();

    // Dragged to a corner on one window, it comes back on the other within the limits that a drag has there; and so
    // does a view saved where no drag could take it here, as on a window whose bars stood elsewhere.
    struct Case {
        Vector2Int From;
        Vector2Int To;
        bool Planted;
    };
    for (const Case& turn : {Case{{450, 974}, {750, 1000}, false}, Case{{750, 1000}, {450, 974}, false},
                             Case{{450, 974}, {750, 1000}, true}}) {
        SCOPED_TRACE(testing::Message() << turn.From.x << "x" << turn.From.y << " to " << turn.To.x << "x" << turn.To.y
                                        << (turn.Planted ? " planted" : ""));
        Options.Width = turn.From.x;
        Options.Height = turn.From.y;
        StartAt(46, Friday);
        // Past the lesson, which holds the board still.
        Model().LinesTutorialCompleted = true;
        Event()->Progress()->LevelProgress.Clear();
        EnterLevel();
        const Vector2 middle = Engine::Screen::Size() / 2.0f;
        for (int drag = 0; drag < 12; ++drag) Driver().Drag(middle, middle + Vector2(150, -150));
        Do("wait 1");
        if (turn.Planted) {
            Node& node = Board()->MetaCameraView->PictureCameraTransform();
            node.SetPosition(Board()->LevelRect.Max() + Vector2(20, 20));
        }
        Options.Width = turn.To.x;
        Options.Height = turn.To.y;
        StartAt(46, Friday);
        // Past the lesson, which holds the board still.
        Model().LinesTutorialCompleted = true;
        EnterLevel();
        Do("wait 1");
        const Ref<FatArrowsContext> board = Board();
        const Rect view = FatArrowsCameraUtils::GetScreenRect(*board);
        const Rect& bounds = board->LevelImageRect;
        EXPECT_GE(view.Min.x, bounds.Min.x - 0.01f) << "the view stays within the board's limits";
        EXPECT_GE(view.Min.y, bounds.Min.y - 0.01f);
        EXPECT_LE(view.Max().x, bounds.Max().x + 0.01f);
        EXPECT_LE(view.Max().y, bounds.Max().y + 0.01f);
    }
}

// Every board of the trail opens with cells no smaller than the reference phone's playing zoom draws them: whole where
// it fits so, else cut, and where it goes on past a side, the top or the foot the view ends there on the line between
// two columns or two rows, so that no arrow shows sliced through its tiles, and carets mark it; an arrow still to play
// that lies wholly out of view lies past an end that carets mark. The offers' band below the bars is such an end too.
TEST_F(LinesEventTest, EveryBoardOpensWithTouchableCellsAndCutOnlyBetweenLines) {
    struct Case {
        Vector2Int Size;
        bool Offers;
    };
    for (const Case& turn :
         {Case{{450, 974}, false}, Case{{450, 1100}, false}, Case{{750, 1000}, false}, Case{{750, 1000}, true}}) {
        const Vector2Int size = turn.Size;
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (turn.Offers ? " with offers" : ""));
        if (turn.Offers) {
            KeepOnly({Trail, "StarterPackWelcome", "UniversalTreasureChest"});
        } else {
            KeepOnly({Trail});
        }
        Options.Width = size.x;
        Options.Height = size.y;
        StartAt(turn.Offers ? 60 : 46, Friday);
        Model().LinesTutorialCompleted = true;
        const Ref<LinesEvent> event = Event();
        int cut = 0;
        for (int stage = 0; stage < event->Data->Stages.Count(); ++stage) {
            for (int level = 0; level < event->Data->Stages[stage].Levels.Count(); ++level) {
                SCOPED_TRACE(event->Data->Stages[stage].Levels[level]);
                event->Progress()->CurrentStage = stage;
                event->Progress()->CurrentStageLevel = level;
                event->Progress()->LevelProgress.Clear();
                EnterLevel();
                Do("wait 1");
                const Ref<FatArrowsContext> board = Board();
                const Camera& camera = board->MetaCameraView->PictureCamera();
                const auto grounds =
                    Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
                const auto offers = OfferColumns::Level(*Container::Current()->Resolve<SceneObjectContainer>());
                ASSERT_EQ(offers && offers->ScreenBandFoot() < Engine::Screen::Size().y, turn.Offers)
                    << "the offers' band stands below the bars";
                const Vector2 window = Engine::Screen::Size();
                const float margin = HudMetrics::SideEdge * window.y / MetaCameraView::CanvasHeight();
                const float top = std::min(grounds->ScreenTopGround(), offers ? offers->ScreenBandFoot() : window.y);
                const float bottom = grounds->ScreenBottomGround();
                const float ends = HudMetrics::GroundEdge * window.y / MetaCameraView::CanvasHeight();
                const auto sideMarked = [&](const char* side) {
                    const Node& marks = *grounds->Self().Find(std::string(side) + "Marks");
                    int shown = 0;
                    for (int index = 0; index < marks.ChildCount(); ++index) {
                        const Node& mark = marks.Child(index);
                        shown += mark.ActiveInHierarchy() && mark.Get<Image>()->Color.A > 0.1f;
                    }
                    return shown > 0;
                };
                const bool leftMarked = sideMarked("Left");
                const bool rightMarked = sideMarked("Right");
                const bool topMarked = grounds->TopMarked() > 0.5f;
                const bool bottomMarked = grounds->BottomMarked() > 0.5f;
                const Lines::LinesGameplayData& data = *board->GameplayData;
                bool pastTop = false;
                bool pastFoot = false;
                for (int arrow = 0; arrow < data.ArrowCount; ++arrow) {
                    bool shows = false;
                    bool marked = false;
                    for (int k = 0; k < data.ArrowLengths[arrow]; ++k) {
                        const auto cell = data.Positions[data.ElementOffsets[arrow] + k];
                        const Vector2 at = camera.WorldToScreenPoint(FatArrowsUtils::GetRealPosition({cell.x, cell.y}));
                        const bool across = at.x > margin && at.x < window.x - margin;
                        pastTop = pastTop || (across && at.y > top - ends);
                        pastFoot = pastFoot || (across && at.y < bottom + ends);
                        shows = shows || (across && at.y > bottom && at.y < top);
                        // A tile faded by a ground's soft end, as past a cut there, is marked as going on under it.
                        if (across && at.y > bottom && at.y < bottom + ends) {
                            EXPECT_TRUE(bottomMarked) << "arrow " << arrow << " fades into the foot unmarked";
                        }
                        if (across && at.y < top && at.y > top - ends) {
                            EXPECT_TRUE(topMarked) << "arrow " << arrow << " fades into the top unmarked";
                        }
                        marked = marked || (leftMarked && at.x < margin) || (rightMarked && at.x > window.x - margin) ||
                                 (topMarked && at.y > top) || (bottomMarked && at.y < bottom);
                    }
                    EXPECT_TRUE(shows || marked) << "arrow " << arrow << " is wholly out of view, past no carets";
                }
                const float pitch =
                    camera.WorldToScreenPoint(FatArrowsUtils::CellPositionSize).x - camera.WorldToScreenPoint({0, 0}).x;
                const float low = camera.WorldToScreenPoint(board->LevelRect.Min).x;
                const float high = camera.WorldToScreenPoint(board->LevelRect.Max()).x;
                const bool cutLeft = low < margin - 1;
                const bool cutRight = high > window.x - margin + 1;
                // Where it goes on past the top or the foot, the view ends there on the line between two rows at the
                // soft end of the ground, or of the offers' band, and carets point on.
                const float rowPitch =
                    camera.WorldToScreenPoint(FatArrowsUtils::CellPositionSize).y - camera.WorldToScreenPoint({0, 0}).y;
                const float lowLine = camera.WorldToScreenPoint(board->LevelRect.Min).y +
                                      (FatArrowsUtils::ArrowSpriteSize.y - FatArrowsUtils::CellPositionSize.y) / 2 *
                                          rowPitch / FatArrowsUtils::CellPositionSize.y;
                for (const auto& [end, past, marked, name] :
                     {std::tuple{top - ends, pastTop, topMarked, "top"},
                      std::tuple{bottom + ends, pastFoot, bottomMarked, "foot"}}) {
                    if (!past) continue;
                    const float off = std::fmod(end - lowLine, rowPitch);
                    EXPECT_LT(std::min(off, rowPitch - off), 1) << "a row is sliced at the " << name;
                    EXPECT_TRUE(marked) << "carets mark the columns that go on past the " << name;
                }
                // The solid ground at a side it goes on past comes to the line between two columns nearest the margin,
                // within its give, hiding the next column, and carets point on; at a side it does not, none shows.
                const auto groundsOnLines = [&](const char* when) {
                    SCOPED_TRACE(when);
                    const float from = camera.WorldToScreenPoint(board->LevelRect.Min).x;
                    const float to = camera.WorldToScreenPoint(board->LevelRect.Max()).x;
                    for (const auto& [side, past] :
                         {std::pair{"Left", from < margin - 1}, std::pair{"Right", to > window.x - margin + 1}}) {
                        SCOPED_TRACE(side);
                        const Node& ground = *grounds->Self().Find(std::string(side) + "Ground");
                        const Rect rect = ground.LocalRect();
                        const bool left = std::string_view(side) == "Left";
                        const float edge = ScreenSpace::FromLocal(ground, left ? rect.Max() : rect.Min).x;
                        const float inner = left ? edge : window.x - edge;
                        EXPECT_EQ(sideMarked(side), past) << "carets mark the rows that go on past the side";
                        if (!past) {
                            EXPECT_NEAR(inner, 0, 1);
                            continue;
                        }
                        EXPECT_NEAR(inner, margin, GameplayGradientsView::SideGroundGive * pitch + 1);
                        const float off = std::fmod(std::abs(edge - from), pitch);
                        EXPECT_LT(std::min(off, pitch - off), 1) << "a column is sliced at the side at " << edge;
                    }
                };
                // The lines above and below the board's rows, on the screen.
                const auto rowLines = [&] {
                    const float inset = (FatArrowsUtils::ArrowSpriteSize.y - FatArrowsUtils::CellPositionSize.y) / 2;
                    return std::pair{camera.WorldToScreenPoint(board->LevelRect.Min).y + inset * rowPitch,
                                     camera.WorldToScreenPoint(board->LevelRect.Max()).y - inset * rowPitch};
                };
                // A board whose rows fit between the grounds stands whole there, clear of their soft ends, with no end
                // marked, however little room it leaves.
                const auto [openFoot, openHead] = rowLines();
                const bool fitsRoom = openHead - openFoot <= top - bottom + 1;
                const auto standsWhole = [&](const char* when) {
                    SCOPED_TRACE(when);
                    const auto [foot, head] = rowLines();
                    EXPECT_NEAR(foot, openFoot, 1) << "the board moved up or down";
                    EXPECT_GE(foot, bottom + ends - 1) << "its lowest row fades into the foot";
                    EXPECT_LE(head, top - ends + 1) << "its highest row fades into the top";
                    EXPECT_LT(grounds->TopMarked(), 0.5f) << "carets mark a top that nothing lies past";
                    EXPECT_LT(grounds->BottomMarked(), 0.5f) << "carets mark a foot that nothing lies past";
                };
                // Only a board that stands whole up is drawn a little farther out than the cells a finger takes.
                const float touchable = 20 * MetaCameraView::CanvasHeight() / 2436;
                EXPECT_LE(board->MetaCameraView->CameraSize(),
                          (fitsRoom ? touchable / FatArrowsCameraUtils::LeastWholeShare : touchable) + 1e-3f)
                    << "its cells are drawn smaller than a finger takes";
                if (fitsRoom) standsWhole("opened");
                // Offers' icons that come during play put their band below the bars: a board that stood whole stands
                // whole below it, drawn out where it may be, or else opens anew cut with carets where it goes on; once
                // they go it stands as it opened.
                if (fitsRoom && !turn.Offers) {
                    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
                    OffersContainerView& row = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
                    List<Handle<OfferIngameWidget>> icons;
                    for (int i = 0; i < 4; ++i) icons.Add(row.AddOfferView({}, 1));
                    Do("wait 2");
                    const auto [foot, head] = rowLines();
                    const float band = row.ScreenBandFoot();
                    ASSERT_LT(band, top) << "the band came";
                    if (foot < bottom + ends - 1 || head > band - ends + 1) {
                        EXPECT_TRUE(grounds->TopMarked() > 0.5f || grounds->BottomMarked() > 0.5f)
                            << "below the band, a row fades into its end or the foot unmarked";
                    }
                    for (const auto& icon : icons) row.RemoveOfferView(icon);
                    Do("wait 2");
                    standsWhole("the band gone");
                }
                if (cutLeft || cutRight) {
                    ++cut;
                    groundsOnLines("opened");
                }
                if (cutLeft || cutRight || fitsRoom) {
                    // Dragged sideways by a part of a column and let go, it glides back to a cut between two columns,
                    // or onto the middle, moving only sideways.
                    const Vector2 middle = window / 2.0f;
                    Driver().Drag(middle, middle + Vector2(pitch * 1.4f, 0));
                    Do("wait 2");
                    if (cutLeft || cutRight) groundsOnLines("dragged");
                    if (fitsRoom) standsWhole("dragged");
                }
                // Dragged far up or down and let go, it springs back: a board taller than the room between the grounds
                // fills it to their soft ends with no empty ground past its end, and one that fits stands whole again.
                for (const float way : {-0.7f, 0.7f}) {
                    SCOPED_TRACE(way < 0 ? "dragged up" : "dragged down");
                    const Vector2 middle = window / 2.0f;
                    for (int drag = 0; drag < 3; ++drag) {
                        Driver().Drag(middle - Vector2(0, way * window.y / 2), middle + Vector2(0, way * window.y / 2));
                    }
                    Do("wait 2");
                    if (fitsRoom) {
                        standsWhole("sprung back");
                        continue;
                    }
                    const auto [foot, head] = rowLines();
                    EXPECT_LE(foot, bottom + ends + 1) << "empty ground shows above the foot";
                    EXPECT_GE(head, top - ends - 1) << "empty ground shows below the top";
                }
                Do("back");
                Driver().WaitUntil([this] { return Screen("substate") == "LinesEventMainState"; }, 15);
            }
        }
        if (size.x == 450) EXPECT_GT(cut, 0) << "the biggest boards open cut on a phone";
    }
}

// The lesson's board opens with room below it for the note, which so stands clear of it, undimmed, however much the
// board could grow on the window.
TEST_F(LinesEventTest, TheLessonsBoardLeavesItsNoteRoomBelowIt) {
    KeepOnly({Trail});
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(450, 1100), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Options.Width = size.x;
        Options.Height = size.y;
        StartAt(46, Friday);
        Event()->Progress()->LevelProgress.Clear();
        EnterLevel();
        ASSERT_TRUE(Board()->NeedToClickTutorialArrow);
        Do("wait 1");
        const Camera& camera = Board()->MetaCameraView->PictureCamera();
        const Rect card = LinesBoardCard::Bounds(Board()->LevelRect);
        const Vector2 low = camera.WorldToScreenPoint(card.Min);
        const auto lesson = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TutorialView>();
        const Rect note = lesson->Self().Find("Card")->WorldRect();
        EXPECT_LT(note.Max().y, low.y) << "the note stands below the board";
        EXPECT_FALSE(lesson->Self().Find("Dim")->ActiveSelf()) << "and the board is not dimmed under it";
    }
}

// A board that fits opens as big as the room between the bars and the window's sides lets it, whatever the window's
// shape: a ten by ten board shows whole on a phone, and on a 3:4 window it spreads past the menus' column.
TEST_F(LinesEventTest, ABoardThatFitsOpensWholeAndFillsTheRoomBetweenTheBars) {
    KeepOnly({Trail});
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(450, 1100), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Options.Width = size.x;
        Options.Height = size.y;
        StartAt(46, Friday);
        Model().LinesTutorialCompleted = true;
        Event()->Progress()->CurrentStageLevel = 1;
        Event()->Progress()->LevelProgress.Clear();
        EnterLevel();
        Do("wait 1");
        const Ref<FatArrowsContext> board = Board();
        ASSERT_EQ(board->GameplayData->LevelWidth, 10);
        const Camera& camera = board->MetaCameraView->PictureCamera();
        const auto grounds =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayGradientsView>();
        const float units = Engine::Screen::Size().y / MetaCameraView::CanvasHeight();
        const Rect card = LinesBoardCard::Bounds(board->LevelRect);
        const Vector2 low = camera.WorldToScreenPoint(card.Min);
        const Vector2 high = camera.WorldToScreenPoint(card.Max());
        const Rect room =
            Rect::Between({HudMetrics::SideEdge * units, grounds->ScreenBottomGround()},
                          {Engine::Screen::Size().x - HudMetrics::SideEdge * units, grounds->ScreenTopGround()});
        EXPECT_GE(low.x, room.Min.x - 0.5f) << "the whole card shows";
        EXPECT_LE(high.x, room.Max().x + 0.5f);
        EXPECT_GE(low.y, room.Min.y - 0.5f);
        EXPECT_LE(high.y, room.Max().y + 0.5f);
        const float filled = std::max((high.x - low.x) / room.Width(), (high.y - low.y) / room.Height());
        EXPECT_GT(filled, 0.85f) << "and fills the room one way";
    }
}

// Offers' icons that come during play bring their band below the bars: the view's clear part ends above it, taps and
// drags keep to what shows, the widest view is measured again, and a board that fits stands whole below it, drawn out
// where it filled the room; once they leave, the room is the bars' again and the board as it opened.
TEST_F(LinesEventTest, TheViewFollowsTheOffersBandAsItComesAndGoesDuringPlay) {
    KeepOnly({Trail});
    // A small board, and one that fills the room of a 3:4 window.
    for (const int level : {1, 6}) {
        for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " level " << level);
            Options.Width = size.x;
            Options.Height = size.y;
            StartAt(46, Friday);
            Model().LinesTutorialCompleted = true;
            LinesEventProgress& progress = *Event()->Progress();
            progress.CurrentStage = 0;
            progress.CurrentStageLevel = level;
            while (progress.CurrentStageLevel >= Event()->Data->Stages[progress.CurrentStage].Levels.Count()) {
                progress.CurrentStageLevel -= Event()->Data->Stages[progress.CurrentStage++].Levels.Count();
            }
            progress.LevelProgress.Clear();
            EnterLevel();
            Do("wait 1");
            const Ref<FatArrowsContext> board = Board();
            const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
            OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
            const Camera& camera = board->MetaCameraView->PictureCamera();
            const float opened = board->ScreenRect.Max().y;
            const float openedSize = board->MetaCameraView->CameraSize();
            const auto followed = [&] {
                const float band = 1 - OfferColumns::CoveredTop(*scene);
                EXPECT_LE(camera.WorldToViewportPoint(board->ScreenRect.Max()).y, band + 1e-3f)
                    << "the view ends above it";
                const float clear = 1 - board->DeviceSafeAreaPercentTop - board->DeviceSafeAreaPercentBottom;
                EXPECT_NEAR(board->MaxScreenRect.Height(), 2 * board->MaxCamScale * clear, 1e-2f)
                    << "the widest view is measured between the band and the foot";
                const Rect card = LinesBoardCard::Bounds(board->LevelRect);
                EXPECT_LE(camera.WorldToViewportPoint(card.Max()).y, band + 1e-3f) << "the board stands whole below it";
                EXPECT_GE(camera.WorldToViewportPoint(card.Min).y, board->DeviceSafeAreaPercentBottom - 1e-3f);
            };
            List<Handle<OfferIngameWidget>> icons;
            for (int i = 0; i < 4; ++i) icons.Add(offers.AddOfferView({}, 1));
            Do("wait 2");
            ASSERT_GT(OfferColumns::CoveredTop(*scene), 0) << "the band came";
            followed();
            for (const auto& icon : icons) offers.RemoveOfferView(icon);
            Do("wait 2");
            followed();
            EXPECT_NEAR(board->ScreenRect.Max().y, opened, 0.05f) << "the room is the bars' again";
            EXPECT_NEAR(board->MetaCameraView->CameraSize(), openedSize, 0.01f) << "and the board as it opened";
        }
    }
}

// A stage that gives nothing still writes its completion as shown at once, so that a game killed before its next save
// does not play the stage's win again.
TEST_F(LinesEventTest, AStageWithoutAGiftWritesItsCompletionShownAtOnce) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    DismissPopups();
    ASSERT_TRUE(Event());
    Event()->Data->Stages[0].Rewards.Clear();
    Event()->Progress()->ShowStageCompletion = true;
    PlayerDataController& data = *Container::Current()->Resolve<PlayerDataController>();
    int writes = 0;
    data.OnBeforeWrite.Connect(nullptr, [&] { ++writes; });
    Event()->ClaimStageRewards();
    data.OnBeforeWrite.Clear();
    EXPECT_FALSE(Event()->Progress()->ShowStageCompletion) << "the stage's win is marked shown";
    EXPECT_EQ(writes, 1) << "the mark is written at once, by the claim itself";
}

// The claim of the last stage's gift writes the trail as completed in the same save, so that a game killed after it
// finds the trail both paid and done, never paid but not completed.
TEST_F(LinesEventTest, TheLastStagesClaimWritesTheTrailsCompletionWithIt) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    DismissPopups();
    const Ref<LinesEvent> trail = Event();
    ASSERT_TRUE(trail);
    while (!trail->IsAllLevelsCompleted()) trail->CompleteLevel(trail->GetCurrentLevelId());
    PlayerDataController& data = *Container::Current()->Resolve<PlayerDataController>();
    std::vector<std::pair<int, bool>> writes;
    data.OnBeforeWrite.Connect(nullptr, [&] {
        writes.emplace_back(trail->Progress()->RewardsClaimed, Model().CompletedEvents.Contains(trail->RemoteID));
    });
    EXPECT_FALSE(trail->ClaimStageRewards().IsEmpty()) << "the last stage has a gift to pay";
    trail->CompleteEvent();
    data.OnBeforeWrite.Clear();
    const int stages = trail->Data->Stages.Count();
    EXPECT_EQ(writes, (std::vector<std::pair<int, bool>>{{stages, true}}))
        << "one write, holding every stage paid and the trail completed together";
    EXPECT_EQ(Model().CompletedGameEventIds[trail->Data->id], 1) << "counted once";
}

// A big board's tiles on a phone, at the playing zoom, are narrower than a fingertip: a tap that lands a tile off a
// free arrow, on the middle of a blocked one beside it, frees the free one rather than costing a heart.
TEST_F(LinesEventTest, OnAPhoneATapATileOffAFreeArrowFreesItRatherThanFailingTheOneUnderTheFinger) {
    KeepOnly({Trail});
    Options.Width = 450;
    Options.Height = 974;
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    const Ref<LinesEvent> event = Event();
    event->Progress()->CurrentStage = event->Data->Stages.Count() - 1;
    event->Progress()->CurrentStageLevel = event->Data->Stages.Last().Levels.Count() - 1;
    event->Progress()->LevelProgress.Clear();
    EnterLevel();
    Do("wait 1");
    const Ref<FatArrowsContext> board = Board();
    const Camera& camera = board->MetaCameraView->PictureCamera();
    const auto at = [&](Vector2Int cell) { return camera.WorldToScreenPoint(FatArrowsUtils::GetRealPosition(cell)); };
    ASSERT_LT(at({1, 0}).x - at({0, 0}).x, 32) << "the board opens with tiles smaller than a fingertip";
    const auto arrowAt = [&](Vector2Int cell) {
        if (!board->IsOnGrid(cell)) return -1;
        const int arrow = board->ArrowIndicesOnGrid[board->CellIndex(cell)];
        return arrow >= 0 && !board->Entities[arrow].ArrowUnlocked ? arrow : -1;
    };
    const auto isFree = [&](int arrow) {
        const FatArrowEntity& entity = board->Entities[arrow];
        const Vector2Int ahead =
            entity.HeadPosition + FatArrowsContext::DirectionDeltas.at(static_cast<int>(entity.Direction));
        return FatArrowsPositionExtensions::CheckIfBlocked(ahead, entity.Direction, *board).CanUnlock;
    };
    const Rect view = board->ScreenRect;
    const Rect inner = Rect::Between(view.Min + Vector2(2, 2), view.Max() - Vector2(2, 2));
    const Vector2Int steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int taps = 0;
    for (int y = 0; y < board->GameplayData->LevelHeight && taps < 4; ++y) {
        for (int x = 0; x < board->GameplayData->LevelWidth && taps < 4; ++x) {
            // The middle of a blocked arrow's tile, with a single free arrow a tile away from it, and none nearer.
            const Vector2Int finger{x, y};
            const int under = arrowAt(finger);
            if (under < 0 || isFree(under) || !inner.Contains(FatArrowsUtils::GetRealPosition(finger)) ||
                EventSystem::IsOverInterface(at(finger))) {
                continue;
            }
            std::set<int> near;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int arrow = arrowAt(finger + Vector2Int(dx, dy));
                    if (arrow >= 0 && arrow != under && isFree(arrow)) near.insert(arrow);
                }
            }
            int aside = -1;
            for (const Vector2Int step : steps) {
                const int arrow = arrowAt(finger + step);
                if (arrow >= 0 && arrow != under && isFree(arrow)) aside = arrow;
            }
            if (near.size() != 1 || aside < 0 || *near.begin() != aside) continue;
            SCOPED_TRACE(testing::Message() << "finger on " << x << "," << y << " beside arrow " << aside);
            const int hearts = board->Hearts;
            Driver().Tap(at(finger));
            Do("wait 1.5");
            EXPECT_TRUE(board->Entities[aside].ArrowUnlocked) << "the free arrow a tile off leaves";
            EXPECT_FALSE(board->Entities[under].FailedAlready) << "the one under the finger does not fail";
            EXPECT_EQ(board->Hearts, hearts);
            ++taps;
        }
    }
    EXPECT_EQ(taps, 4) << "the board has free arrows beside blocked ones";
}

// A hint draws the board in to its arrow, and the board then rests with its outer column just inside the window's
// edge, where a player still taps it: the driver's solve reaches it there too, and plays the level to its end.
TEST_F(LinesEventTest, TheDriverSolvesALevelWhoseHintsLeftItsOuterColumnAtTheEdge) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    for (int level = 0; level < 12; ++level) Event()->CompleteLevel(Event()->GetCurrentLevelId());
    Engine::Screen::SetWindowSize(750, 1000);
    EnterLevel();
    Model().BoostersAmount[static_cast<int>(BoosterType::Hint)] = 3;
    for (const char* solve : {"solve 4", "solve 4", "solve"}) {
        Press("BoosterButtonView/Hint");
        Do("wait 3");
        Do(solve);
    }
    EXPECT_TRUE(Board()->GameWon);
}

// A Lines level lost after its event has gone, with nothing left owed, is not begun again: its restart says it leads
// home, and does.
TEST_F(LinesEventTest, ARestartAfterTheEventHasGoneLeadsToTheGalleryInsteadOfItsLevel) {
    KeepOnly({Trail});
    StartAt(46, Friday);
    Model().LinesTutorialCompleted = true;
    EnterLevel();
    Do("skip " + std::to_string(2 * SecondsPerDay));
    Do("wait 2");
    ASSERT_FALSE(Event());
    Do("blunder");
    // Both the give-up link and the restart button say where they lead.
    const auto captionOf = [this](std::string_view name) {
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == name) return button["text"].get<std::string>();
        }
        return std::string("(not in reach)");
    };
    const std::string home = Localization::Translate("restart.home");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("NoHeartsView/GiveUp"); }, 10));
    EXPECT_EQ(captionOf("NoHeartsView/GiveUp"), home);
    Press("NoHeartsView/GiveUp");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("NoHeartsRestartView/Restart"); }, 10));
    EXPECT_EQ(captionOf("NoHeartsRestartView/Restart"), home);
    Press("NoHeartsRestartView/Restart");
    Do("wait 3");
    DismissPopups();
    EXPECT_EQ(Screen("substate"), "GalleryState");
    EXPECT_FALSE(Board() && Board()->CanProcessInput);
}

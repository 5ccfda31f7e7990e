#include "content/configs/game_config.h"
#include "content/configs/level_reward_config.h"
#include "content/configs/new_start_config.h"
#include "content/configs/win_rates_config.h"
#include "content/data/story.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen_space.h"
#include "engine/world/particle_system.h"
#include "events/achievements/achievement_progress.h"
#include "events/achievements/achievements_controller.h"
#include "events/achievements/achievements_plates_controller.h"
#include "events/quests/secret_levels_listener.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/premium_levels_helper.h"
#include "meta/rewards/achievement_plate_view.h"
#include "play/board_test.h"
#include "play/win_fade.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "shop/offers/offers_container_view.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "states/level/floating_text_field_controller.h"
#include "states/level/win/level_end_controller.h"
#include "states/level/win/level_end_reward_controller.h"
#include "states/level/win/level_win_animation_controller.h"
#include "states/level/win/motivation_controller.h"
#include "states/level/win/win_next_level_select_panel_helper.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/layers.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/animation_window.h"
#include "ui/widgets/floating_text_field_view.h"
#include "ui/widgets/fly_animation_view.h"
#include "ui/widgets/text_popup_view.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/level_video_bg_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/in_game_overlay_top_panel_view.h"
#include "views/level/hud/story_progress_bar.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/level_image_win_view.h"
#include "views/level/win/win_next_level_select_panel.h"
#include "views/level/win/win_screen_buttons_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

using namespace Code;

namespace {

template <class T>
T& Get() {
    return *Container::Current()->Resolve<T>();
}

/// Boards whose pictures take the shapes that a win must frame: a square reaches past the board by these offsets.
struct PictureShape {
    const char* Shape;
    List<std::string> Rows;
    std::array<int, 4> Offsets;  // above, below, left, right
};
const PictureShape PictureShapes[] = {
    {"wide", {"<....>"}, {0, 0, 0, 0}},
    {"tall, with leaves over it", {"^", "o", "o", "o", "v"}, {2, 0, 0, 0}},
    {"square, with edges past it", {"<oo>", "oooo", "<oo>"}, {1, 0, 1, 1}},
};

class WinTest : public BoardTest {
protected:
    PlayerModel& Model() { return Get<PlayerDataController>().Model(); }
    int Coins() { return Do("record")["record"]["Coins"]; }
    GameplayWinView& View() { return *Get<SceneObjectContainer>().TryGetObject<GameplayWinView>(); }
    WinScreenButtonsView& Buttons() { return *View().WinScreenButtonsView; }
    /// The number that the win card's row of this title reads, or -1.
    int RowFigure(const std::string& title) {
        for (const auto& row : View().WinScreenRewardsPanelView->Self().GetAllInChildren<GameplayWinRewardView>()) {
            const auto labels = row->Self().GetAllInChildren<Label>();
            if (labels.Count() != 2 || labels[0]->Text() != Localization::Translate(title)) continue;
            const std::string& amount = labels[1]->Text();
            return std::stoi(amount.substr(amount.rfind(' ') + 1));
        }
        return -1;
    }

    /// Clears a tiny board, with that many golden tiles collected.
    void Clear(int gold = 0) {
        Play({"<....>"});
        Progress().CollectedGold = gold;
        Do("solve");
    }

    void Win(int gold = 0) {
        Clear(gold);
        Do("events");
        WaitForChoice();
    }

    void WaitForChoice() {
        const auto isOpen = [&] { return Buttons().OnContinueExitClick.HasHandlers(); };
        ASSERT_TRUE(Driver().WaitUntil(isOpen, 30));
        Do("wait 0.5");
    }

    /// Makes the level one that a bubble of praise quotes the rate of when it is won.
    WinRatesConfig& PraiseOnWin(float winRate) {
        WinRatesConfig& config = *Configs().WinRatesConfig;
        config.StartMotivationEnabled = false;
        config.DifficultyMotivationPercent = 50;
        config.LevelsWinRates.Set(Start->LevelId, winRate);
        return config;
    }
    bool Shows(std::string_view text) { return Contains(Do("screen").dump(), text); }
    /// The number that the coins counter on the screen reads.
    int ShownCounter() {
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] != "CoinsBarView/Coins") continue;
            std::string digits;
            for (const char c : button["text"].get<std::string>()) {
                if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
            }
            return digits.empty() ? -1 : std::stoi(digits);
        }
        return -1;
    }
    /// The coins in flight on this frame.
    static List<Handle<FlyAnimationView>> FlyingCoins() {
        return Node::World().GetAllInChildren<FlyAnimationView>().Where(
            [](const Handle<FlyAnimationView>& coin) { return coin->Self().ActiveInHierarchy(); });
    }
    DrawOrder HeadlineOrder() {
        return Canvas::Above(View().Self().Find("Headline")->GetAllInChildren<Label>().First()->Self())->PlacedOrder();
    }
    /// Wins, and lets an ad fail, so that the coins it would have doubled fly into the win screen's own balance;
    /// returns on the frame the first of them sets off.
    void FlyCoinsIntoTheWinsBalance() {
        Start->CountsAsNewLevel = true;
        Win(3);
        Do("ads fail");
        Do("press WinScreenButtonsView/Multiply");
        ASSERT_TRUE(Driver().WaitUntil([] { return FlyingCoins().Count() > 0; }, 3));
    }
    std::string StateAfter(double seconds) {
        Driver().Wait(seconds);
        return Do("screen")["state"];
    }
};

TEST_F(WinTest, AnAdDoublesTheRewardAndThePictureLandsInTheGallery) {
    Configs().GameConfig->UseLessCoinsForTile = true;
    const int before = Coins();
    Win(5);
    const int reward = Get<LevelEndRewardController>().AddCoins + 3;
    EXPECT_EQ(Coins(), before + reward);

    Do("press WinScreenButtonsView/Multiply");
    EXPECT_EQ(StateAfter(8), "MetaGameState");
    EXPECT_EQ(Coins(), before + 2 * reward);
    EXPECT_EQ(Get<LevelWinAnimationController>().CompletedLevelId(), "");
    EXPECT_FALSE(Shows("GameplayWinView"));
}

// The golden tiles' row counts the coins they paid, and pours them into the level's row: called by the tiles' name
// while each pays one, and called coins where five tiles pay three, rather than telling three tiles of the five tapped.
// The level's row keeps one title, with tiles or without.
TEST_F(WinTest, TheGoldenTilesRowHoldsTheirCoinsUnderAFittingTitle) {
    struct Case {
        bool Halved;
        int Gold;
        int Coins;
        const char* Title;
        const char* Other;
    };
    for (const Case& test : {Case{false, 5, 5, "win.golden_tiles", "win.golden_tiles_coins"},
                             Case{true, 5, 3, "win.golden_tiles_coins", "win.golden_tiles"},
                             Case{false, 0, 0, nullptr, "win.golden_tiles"}}) {
        SCOPED_TRACE(test.Coins);
        Configs().GameConfig->UseLessCoinsForTile = test.Halved;
        Start->CountsAsNewLevel = true;
        Clear(test.Gold);
        Do("events");
        const auto afterIn = [](const Json& texts, const std::string& title) {
            const auto at = std::ranges::find(texts, Json(Localization::Translate(title)));
            return at != texts.end() && at + 1 != texts.end() ? (at + 1)->get<std::string>() : "";
        };
        // The golden row counts its coins up, and then down as it pours them into the level's row.
        int most = -1;
        for (int step = 0; step < 80 && !Buttons().OnContinueExitClick.HasHandlers(); ++step) {
            if (test.Title) most = std::max(most, RowFigure(test.Title));
            Do("wait 0.1");
        }
        WaitForChoice();
        const int reward = Get<LevelEndRewardController>().AddCoins;
        const Json texts = Do("screen")["texts"];
        const auto after = [&](const std::string& title) { return afterIn(texts, title); };
        if (test.Title) {
            EXPECT_EQ(most, test.Coins);
            EXPECT_EQ(after("win.golden_tiles_added"), std::to_string(test.Coins)) << "poured into the level's row";
            EXPECT_FALSE(Shows(Localization::Translate(test.Title))) << "the emptied row reads as paying 0";
        }
        EXPECT_EQ(after("win.level_reward"), std::to_string(reward + test.Coins));
        EXPECT_FALSE(Shows(Localization::Translate(test.Other)));
        Do("press WinScreenButtonsView/Claim");
        ASSERT_EQ(StateAfter(8), "MetaGameState");
    }
}

// The win screen's rows count what the level paid on top of the balance that its coin bar keeps showing, a doubled
// reward included; once the screen has closed, the coins fly into the gallery's bar, which only ever counts up to the
// balance as they land, without showing them before or dropping back below what it showed.
TEST_F(WinTest, TheWinScreensCoinBarHoldsTheBalanceTheLevelBeganWith) {
    CoinsController& coins = Get<CoinsController>();
    const int before = Coins();
    Win(5);
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(coins.CoinViews[static_cast<int>(CoinsViewPosition::WinScreen)], View().CoinsBarView);
    EXPECT_EQ(coins.GetShownCoins(), before);
    // The coins' row is titled as the level's reward, also once golden tiles have poured in.
    EXPECT_TRUE(Shows(Localization::Translate("win.level_reward")));

    Do("press WinScreenButtonsView/Multiply");
    Driver().Wait(1);
    EXPECT_EQ(coins.GetShownCoins(), before);
    std::vector<int> shown{before};
    Driver().WaitUntil(
        [&] {
            if (coins.GetShownCoins() != shown.back()) shown.push_back(coins.GetShownCoins());
            return false;
        },
        8);
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    EXPECT_GT(shown.size(), 2u) << "the coins count up as they land";
    EXPECT_EQ(shown.back(), Coins());
    EXPECT_FALSE(coins.CoinViews[static_cast<int>(CoinsViewPosition::WinScreen)]);
}

// The win screen has no settings button beside its balance: the balance stands at the right edge of the level's row,
// where the settings button ends, rather than short of it in the settings' room.
TEST_F(WinTest, TheWinsBalanceStandsOnTheRowsRightEdge) {
    const auto right = [](const Node& node) { return ScreenSpace::FromLocal(node, node.LocalRect().Max()).x; };
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        Start->CountsAsNewLevel = true;
        Win();
        const Node& row = *Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>()->CoinsBarView->Self().Parent();
        EXPECT_NEAR(right(View().CoinsBarView->Self()), right(row), 1.5f);
        Do("press WinScreenButtonsView/Claim");
        Driver().Wait(3);
    }
}

// As the win screen fades away above the menu, one coin counter is on show at every frame, and not the screen's beside
// the menu's; the next win shows the screen's own again.
TEST_F(WinTest, OneCoinCounterShowsAsTheScreenFadesIntoTheMenu) {
    for (int win = 0; win < 2; ++win) {
        SCOPED_TRACE(win);
        Start->CountsAsNewLevel = true;
        Win();
        ASSERT_TRUE(CanvasWalk::IsOnShow(View().CoinsBarView->Self()));
        Do("press WinScreenButtonsView/Claim");
        const SceneObjectContainer& scene = Get<SceneObjectContainer>();
        for (int frame = 0; frame < 90; ++frame) {
            int shown = 0;
            for (const Handle<CoinsBarView> counter :
                 {View().CoinsBarView, scene.TryGetObject<TopPanelView>()->CoinsView}) {
                const Node& node = counter->Self();
                shown +=
                    CanvasWalk::IsOnShow(node) && CanvasWalk::GroupAlpha(node) * CanvasWalk::AlphaAbove(node) > 0.05f;
            }
            EXPECT_LE(shown, 1) << "frame " << frame;
            Driver().Wait(1.0 / 60);
        }
        ASSERT_EQ(Do("screen")["state"], "MetaGameState");
    }
}

// The coins won set off into the menu's counter as the menu comes, while the win screen still fades away above it:
// they fly in front of that screen from their first frame, rather than burst and land unseen under it, and behind the
// won picture flying to its card, as they are once the screen has gone, so that none drops behind it mid-flight.
TEST_F(WinTest, TheWonCoinsFlyInFrontOfTheScreenFadingIntoTheMenu) {
    Start->CountsAsNewLevel = true;
    Win();
    Do("press WinScreenButtonsView/Claim");
    const Handle<Canvas> screen = Canvas::Above(View().Self());
    int seen = 0;
    int besidePicture = 0;
    for (int frame = 0; frame < 40 && View().IsEnabled(); ++frame) {
        const auto pictures = Node::World().GetAllInChildren<LevelImageWinView>().Where(
            [](const Handle<LevelImageWinView>& copy) { return copy->Self().ActiveInHierarchy(); });
        for (const Handle<FlyAnimationView>& coin : Node::World().GetAllInChildren<FlyAnimationView>()) {
            if (!coin->Self().ActiveInHierarchy()) continue;
            ++seen;
            const DrawOrder order = Canvas::Above(coin->Self())->PlacedOrder();
            EXPECT_GT(order, screen->PlacedOrder()) << "frame " << frame;
            for (const Handle<LevelImageWinView>& picture : pictures) {
                ++besidePicture;
                EXPECT_LT(order, Canvas::Above(*picture->RectTransform())->PlacedOrder()) << "frame " << frame;
            }
        }
        Driver().Wait(1.0 / 60);
    }
    EXPECT_GT(seen, 0) << "no coin flew while the screen faded";
    EXPECT_GT(besidePicture, 0) << "the won picture did not fly while the screen faded";
    Do("wait 2");
    EXPECT_EQ(ShownCounter(), Coins());
    const Handle<Canvas> flights = Get<SceneObjectContainer>().TryGetObject<AnimationWindow>()->Self().Get<Canvas>();
    EXPECT_LT(flights->SortingOrder, Layers::Tutorial) << "once the screen has gone, flights go back under the lessons";
}

// Coins on their way into the win screen's balance, just above its headline, pass behind its words rather than over
// them, in front of the rest of the screen, and land on the counter: they travel in the screen's own order, at its
// scale.
TEST_F(WinTest, CoinsFlyingIntoTheWinsBalancePassBehindItsHeadline) {
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        FlyCoinsIntoTheWinsBalance();
        const DrawOrder screen = Canvas::Above(View().Self())->PlacedOrder();
        const Rect counter = ScreenSpace::RectOf(*View().CoinsBarView->IconTransform);
        const Rect window{Vector2(0), Vector2(size)};
        int seen = 0, landing = 0;
        for (int frame = 0; frame < 180 && FlyingCoins().Count() > 0; ++frame) {
            for (const Handle<FlyAnimationView>& coin : FlyingCoins()) {
                ++seen;
                const DrawOrder order = Canvas::Above(coin->Self())->PlacedOrder();
                EXPECT_LT(order, HeadlineOrder()) << "frame " << frame;
                EXPECT_GT(order, screen) << "frame " << frame;
                const Rect drawn = ScreenSpace::RectOf(coin->Self());
                EXPECT_TRUE(window.Contains(drawn.Center())) << "frame " << frame;
                EXPECT_NEAR(drawn.Height(), counter.Height(), counter.Height()) << "frame " << frame;
                landing += counter.Contains(drawn.Center());
            }
            Driver().Wait(1.0 / 60);
        }
        EXPECT_GT(seen, 0);
        EXPECT_GT(landing, 0) << "no coin came down on the counter";
        EXPECT_EQ(StateAfter(6), "MetaGameState");
        Driver().Wait(2);
    }
}

// A window that opens over the win while coins fly into its balance, as the daily streak's prize does, stands over them
// and over the headline, its dim included, from its first frame on.
TEST_F(WinTest, AWindowOpenedWhileCoinsFlyIntoTheWinsBalanceStandsOverThemAndTheHeadline) {
    FlyCoinsIntoTheWinsBalance();
    const auto prize = New<Code::Coins>(10, "test");
    Get<CurrencyProcessor>().Add(prize);
    Get<CurrencyProcessor>().ReserveAdd(prize);
    Get<ClaimRewardViewController>().ShowRewardView({prize}, Screen::Size() / 2.0f, GiftSize::Big);
    const Node& window = Get<SceneObjectContainer>().TryGetObject<ClaimRewardView>()->Self();
    int beside = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const List<Handle<Graphic>> shown = window.GetAllInChildren<Graphic>().Where(
            [](const Handle<Graphic>& part) { return CanvasWalk::IsOnShow(part->Self()); });
        ASSERT_GT(shown.Count(), 0) << "frame " << frame;
        for (const Handle<Graphic>& part : shown) {
            const DrawOrder order = Canvas::Above(part->Self())->PlacedOrder();
            EXPECT_GT(order, HeadlineOrder()) << "frame " << frame;
            for (const Handle<FlyAnimationView>& coin : FlyingCoins()) {
                ++beside;
                EXPECT_GT(order, Canvas::Above(coin->Self())->PlacedOrder()) << "frame " << frame;
            }
        }
        Driver().Wait(1.0 / 60);
    }
    EXPECT_GT(beside, 0) << "no coin flew while the window came in";
}

// As the win screen fades away above the menu, its rays and its confetti stay in front of the menu and fade with it,
// and the confetti is put back as it was once the screen has gone; a win left for the next level puts it away at once.
TEST_F(WinTest, TheConfettiFadesWithTheScreenAboveTheMenuAndGoesAtOnceBeforeTheNextLevel) {
    Start->CountsAsNewLevel = true;
    Win();
    ExpectTheWinsShowToFadeWithIt(Driver(), [this] { Do("press WinScreenButtonsView/Claim"); });
    ASSERT_EQ(StateAfter(1), "MetaGameState");

    Configs().GameConfig->MainLevelsNextButton = true;
    Win();
    const Node& confetti = Get<SceneObjectContainer>().TryGetObject<CongratulationsView>()->Self();
    ASSERT_TRUE(confetti.ActiveInHierarchy());
    Do("press WinScreenButtonsView/Next");
    Driver().Wait(1.0 / 60);
    EXPECT_FALSE(confetti.ActiveInHierarchy());
}

// As the win screen fades away above the menu, its words, its buttons and its bubble of praise are gone before its
// ground lets the menu through: at no frame do the two screens' words stand over each other.
TEST_F(WinTest, TheWinsWordsLeaveBeforeTheMenuShowsThroughIt) {
    PraiseOnWin(45.0f);
    Win();
    const auto bubbles = Node::World().GetAllInChildren<TextPopupView>().Where(
        [](const Handle<TextPopupView>& bubble) { return bubble->IsVisible(); });
    ASSERT_EQ(bubbles.Count(), 1);
    const List<Handle<Node>> words = {View().Self().Find("Headline")->GetInChildren<Label>()->Self(), Buttons().Self(),
                                      View().CardsScrollWinView->Self(), bubbles[0]->Self().Find("Close")};
    const auto shown = [](const Node& node) {
        return node.ActiveInHierarchy() ? CanvasWalk::GroupAlpha(node) * CanvasWalk::AlphaAbove(node) : 0;
    };
    const Node& ground = View().Self().Child(0);
    for (const Handle<Node>& word : words) ASSERT_GT(shown(*word), 0.9f) << word->Name;

    Do("press WinScreenButtonsView/Claim");
    bool menuShown = false;
    for (int frame = 0; frame < 60; ++frame) {
        const float menuThrough = 1 - CanvasWalk::GroupAlpha(ground);
        menuShown |= menuThrough > 0.5f;
        for (const Handle<Node>& word : words) {
            if (menuThrough > 0.01f) EXPECT_LT(shown(*word), 0.01f) << word->Name << " at frame " << frame;
        }
        Driver().Wait(1.0 / 60);
    }
    EXPECT_TRUE(menuShown);
    ASSERT_EQ(Do("screen")["state"], "MetaGameState");
}

// A player who waits on the counting is told that a tap hurries it, and a tap while the buttons come in hurries them in
// with the rest of the screen, so that they take the press that follows at once instead of only once their fade has
// played. The word goes as the buttons come.
TEST_F(WinTest, ATapHurriesTheScreenAndItsButtonsAndTheScreenSaysSo) {
    const std::string hint = Localization::Translate("win.tap_to_hurry");
    Clear();
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress("GameplayWinView/SpeedUp"); }, 30));
    Do("wait 1.4");
    EXPECT_TRUE(Shows(hint));
    const Handle<Node> multiply = Buttons().Self().Find("Multiply");
    ASSERT_TRUE(multiply);
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanvasWalk::AlphaAbove(*multiply) > 0; }, 30));
    EXPECT_FALSE(CanPress("WinScreenButtonsView/Multiply")) << "still coming in";
    Do("press GameplayWinView/SpeedUp");
    Do("wait 0.05");
    EXPECT_TRUE(CanPress("WinScreenButtonsView/Multiply"));
    Do("wait 0.4");
    EXPECT_FALSE(Shows(hint));
}

// Each way out answers a press made the moment its button stands whole on the screen, while the widgets beside the
// picture and the small button under it are still coming in.
TEST_F(WinTest, AButtonAnswersThePressTheMomentItStandsWhole) {
    const struct {
        const char* Button;
        bool NextButton;
        const char* Answer;  // a button of what the press opens, or the state it leads to
    } cases[] = {
        {"Multiply", false, "AdPlaceholderView/Skip"},
        {"Claim", false, "MetaGameState"},
        {"Next", true, "GameplayBarsView/Exit"},  // last: it leaves for another level
    };
    for (const auto& choice : cases) {
        SCOPED_TRACE(choice.Button);
        Configs().GameConfig->MainLevelsNextButton = choice.NextButton;
        Start->CountsAsNewLevel = true;  // each win pays as the first did
        Clear();
        const auto whole = [&] {
            const Handle<Node> button = Buttons().Self().Find(choice.Button);
            return button && button->ActiveInHierarchy() &&
                   CanvasWalk::GroupAlpha(*button) * CanvasWalk::AlphaAbove(*button) >= 1;
        };
        ASSERT_TRUE(Driver().WaitUntil(whole, 30));
        Do(Format("press WinScreenButtonsView/{0}", choice.Button));
        const auto answered = [&] { return CanPress(choice.Answer) || Do("screen")["state"] == choice.Answer; };
        EXPECT_TRUE(Driver().WaitUntil(answered, 1.5)) << "the press went unanswered";
        Driver().Wait(8);
    }
}

// A press made as soon as a way out takes it, before the screen has played to its end, still shows this win's
// prize of the daily streak, before the screen leaves, and only once the doubling ad has ended: never over the ad, and
// never at a later win.
TEST_F(WinTest, AnEarlyPressShowsTheStreaksPrizeOfThisWinAfterItsAd) {
    for (const char* choice : {"Multiply", "Claim"}) {
        SCOPED_TRACE(choice);
        Start->CountsAsNewLevel = true;
        Model().AllDailyCompleted = true;
        Model().SecretLevelState.CurrentLevelCompleted = true;
        Model().DailyStreakProgress = SecretLevelsListener::TotalStreakProgress - 1;
        Model().DailyStreakCompletedRefreshTime = Model().DailyQuestRefreshTime - 1;
        Clear();
        const std::string button = Format("WinScreenButtonsView/{0}", choice);
        ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress(button); }, 30));
        ASSERT_EQ(Model().DailyStreakProgress, SecretLevelsListener::TotalStreakProgress) << "this win pays it";
        ASSERT_FALSE(Shows("ClaimRewardView")) << "the press comes before the screen's end";
        Model().Tickets = 0;  // the prize is tickets: the doubling is paid for with an ad
        Do("press " + button);

        bool sawAd = false, sawPrize = false;
        for (int frame = 0; frame < 60 * 12 && Do("screen")["state"] != "MetaGameState"; ++frame) {
            const bool ad = Shows("AdPlaceholderView"), prize = Shows("ClaimRewardView");
            EXPECT_FALSE(ad && prize) << "the prize opened over the ad";
            EXPECT_FALSE(prize && std::string(choice) == "Multiply" && !sawAd) << "the prize came before the ad";
            sawAd |= ad;
            sawPrize |= prize;
            if (prize) Try("press ClaimRewardView/TapToContinue");
            if (prize) Try("press ClaimRewardView/Claim");
            Driver().Wait(1.0 / 30);
        }
        EXPECT_TRUE(sawPrize) << "the prize of this win went unshown";
        EXPECT_EQ(sawAd, std::string(choice) == "Multiply");
        EXPECT_EQ(Do("screen")["state"], "MetaGameState");
        EXPECT_FALSE(Get<SecretLevelsListener>().TryConsumeDailyStreakReward()) << "it waits for a later win";
        Driver().Wait(3);
    }
}

// The won picture stands whole between the headline and the cards under it, whatever its shape: the part of its square
// that reaches past the board, as a strawberry's leaves stand over its top row, included. The widget columns that
// stand beside it keep off it.
TEST_F(WinTest, TheWonPictureStandsWholeBetweenTheHeadlineAndTheCards) {
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    const auto onScreen = [](const Node& node) {
        return Rect::Between(ScreenSpace::FromLocal(node, node.LocalRect().Min),
                             ScreenSpace::FromLocal(node, node.LocalRect().Max()));
    };
    const auto bottom = [](const Node& node) { return ScreenSpace::FromLocal(node, node.LocalRect().Min).y; };
    const auto top = [](const Node& node) { return ScreenSpace::FromLocal(node, node.LocalRect().Max()).y; };
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000), Vector2Int(450, 1100)}) {
        Screen::SetWindowSize(size.x, size.y);
        for (const PictureShape& picture : PictureShapes) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", " << picture.Shape);
            Data->AlphaOffsets = picture.Offsets;
            Play(picture.Rows);
            Do("solve");
            WaitForChoice();
            const LevelBgImage& image = *Level().LevelBgImage();
            const Rect world = Rect::Around(image.Self().Position(), {image.GetWorldWidth(), image.GetWorldHeight()});
            const Camera& camera = scene->TryGetObject<MetaCameraView>()->PictureCamera();
            const Rect shown =
                Rect::Between(camera.WorldToScreenPoint(world.Min), camera.WorldToScreenPoint(world.Max()));
            const Node& headline = View().Self().Find("Headline")->GetInChildren<Label>()->Self();
            EXPECT_LT(shown.Max().y, bottom(headline)) << "the picture runs under the headline";
            EXPECT_GT(shown.Min.y, top(View().CardsScrollWinView->Self())) << "the picture runs under the cards";
            EXPECT_GE(shown.Min.x, 0);
            EXPECT_LE(shown.Max().x, Screen::Size().x);
            const bool leftHolds = View().WinScreenEventButtons->ViewsCount() > 0;
            const bool rightHolds = View().WinScreenOffersParent->ViewsCount() > 0;
            const Rect left = onScreen(View().WinScreenEventButtons->Self());
            const Rect right = onScreen(View().WinScreenOffersParent->Self());
            if (left.Max().y > shown.Min.y && left.Min.y < shown.Max().y) {
                if (leftHolds) EXPECT_LT(left.Max().x, shown.Min.x) << "the picture runs under the left column";
                if (rightHolds) EXPECT_GT(right.Min.x, shown.Max().x) << "the picture runs under the right column";
            }
            // With nothing in the columns, nothing narrows it: its longer side takes its share of the screen's height.
            if (!leftHolds && !rightHolds) {
                EXPECT_GT(std::max(shown.Width(), shown.Height()), 0.29f * static_cast<float>(size.y))
                    << "the picture is drawn smaller than its win frames it, with nothing beside it";
            }
            for (const char* leave : {"Claim", "Continue"}) {
                if (Try(Format("press WinScreenButtonsView/{0}", leave))["ok"] == true) break;
            }
            Driver().Wait(6);
        }
    }
}

// A tall picture is drawn on a square that is bare at its sides: beside widget columns it keeps the height that its
// win frames it at, as wide as its tiles reach, and the columns keep clear of those, not of the bare sides, which
// would draw it no larger than a square picture that fills the whole square.
TEST_F(WinTest, ATallPictureBesideTheColumnsKeepsItsHeightAndTheColumnsKeepOffItsTiles) {
    const int rows = 7;
    const auto onScreen = [](const Node& node) {
        return Rect::Between(ScreenSpace::FromLocal(node, node.LocalRect().Min),
                             ScreenSpace::FromLocal(node, node.LocalRect().Max()));
    };
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        Screen::SetWindowSize(size.x, size.y);
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // One column across, on a square grid of seven.
        Data->AlphaOffsets = {0, 0, 3, 3};
        Play(List<std::string>::Filled(rows, "^"));
        OffersContainerView& offers = *View().WinScreenOffersParent;
        const List<Handle<OfferIngameWidget>> icons{offers.AddOfferView({}, 1), offers.AddOfferView({}, 2)};
        Do("solve");
        WaitForChoice();
        ASSERT_GT(offers.ViewsCount(), 0) << "the offers' column holds widgets";
        const LevelBgImage& image = *Level().LevelBgImage();
        const Camera& camera = Get<SceneObjectContainer>().TryGetObject<MetaCameraView>()->PictureCamera();
        const float height = image.GetWorldHeight() / (2 * camera.OrthographicSize) * static_cast<float>(size.y);
        EXPECT_GT(height, 0.29f * static_cast<float>(size.y)) << "the picture is drawn smaller than its win frames it";
        const Rect tiles =
            Rect::Between(camera.WorldToScreenPoint({-0.5f, -0.5f}), camera.WorldToScreenPoint({0.5f, rows - 0.5f}));
        EXPECT_GT(onScreen(offers.Self()).Min.x, tiles.Max().x) << "the right column over the picture's tiles";
        for (const char* leave : {"Claim", "Continue"}) {
            if (Try(Format("press WinScreenButtonsView/{0}", leave))["ok"] == true) break;
        }
        Driver().Wait(6);
        for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
    }
}

// The won picture stands on the sunburst on a white rim as wide on every side, over a shadow that lies under it rather
// than beside it; a picture that moves in its clip has them made of the clip's own frames, which move with it, and
// the still ones go, which would stand beside it.
TEST_F(WinTest, TheWonPictureStandsOnAnEvenRimThatMovesWithItsClip) {
    // How many copies of the kind show under the node, and how far they reach past the picture there: left, right,
    // below and above.
    const auto halo = [](const Node& parent, const Rect& picture, std::string_view kind) {
        Vector2 low = picture.Min, high = picture.Max();
        int shown = 0;
        for (const Node* child : parent.Children()) {
            if (!child->Name.starts_with(kind) || !child->ActiveInHierarchy()) continue;
            ++shown;
            low = glm::min(low, picture.Min + child->LocalPosition());
            high = glm::max(high, picture.Max() + child->LocalPosition());
        }
        return std::pair{shown, std::array{picture.Min.x - low.x, high.x - picture.Max().x, picture.Min.y - low.y,
                                           high.y - picture.Max().y}};
    };
    const auto even = [&](const Node& parent, const Rect& picture) {
        const auto [rims, rim] = halo(parent, picture, "Rim");
        EXPECT_GT(rims, 0);
        EXPECT_GT(rim[0], 0);
        for (const float side : rim)
            EXPECT_NEAR(side, rim[0], 1e-3f * picture.Width()) << "the rim is wider on one side";
        const auto [shadows, shadow] = halo(parent, picture, "Shadow");
        EXPECT_GT(shadows, 0);
        EXPECT_GT(shadow[2], shadow[3]) << "the shadow lies no lower than it reaches up";
        EXPECT_NEAR(shadow[0], shadow[1], 1e-3f * picture.Width());
    };
    const auto still = [this] { return Level().LevelBgImage()->Renderers.First()->Sprite().Bounds(); };
    Play({"<....>"});
    Do("solve");
    WaitForChoice();
    {
        SCOPED_TRACE("the still picture");
        even(Level().LevelBgImage()->Self(), still());
    }
    for (const char* leave : {"Claim", "Continue"}) {
        if (Try(Format("press WinScreenButtonsView/{0}", leave))["ok"] == true) break;
    }
    Driver().Wait(6);

    Data->Video = LoadLevel("level_ping_pong")->Video;
    ASSERT_TRUE(Data->Video);
    Play({"<....>"});
    Do("solve");
    WaitForChoice();
    // The clip's template stands aside; its copy plays on the screen.
    const Handle<LevelVideoBgView> clip = Node::World().GetAllInChildren<LevelVideoBgView>().FindOr(
        [](const Handle<LevelVideoBgView>& view) { return view->GetCanvasGroup().Alpha == 1; });
    ASSERT_TRUE(clip);
    EXPECT_EQ(halo(Level().LevelBgImage()->Self(), still(), "Rim").first, 0) << "a rim stands still beside the clip";
    const Node& copies = *clip->Self().Find("Halo");
    {
        SCOPED_TRACE("the clip");
        even(copies, Rect::Around({0, 0}, copies.Size()));
    }
    List<const Texture*> frames;
    for (const Handle<Image>& image : clip->Self().Find("Mask")->GetAllInChildren<Image>())
        frames.Add(image->Sprite.Texture().get());
    for (const Handle<Image>& copy : copies.GetAllInChildren<Image>()) {
        EXPECT_TRUE(copy->Sprite.Texture() && frames.Contains(copy->Sprite.Texture().get()))
            << copy->Self().Name << " is no copy of the clip's frames";
    }
}

// The headline comes in once the level's bars and the row of offers over the board have faded away, rather than over
// them as they go: at a phone's size it stands where the combo bar and the offers' icons stood.
TEST_F(WinTest, TheHeadlineComesInOnceTheBarsHaveGone) {
    Play({"<....>"});
    Do("solve");
    const Handle<Label> headline = View().Self().Find("Headline")->GetInChildren<Label>();
    const auto shows = [](const Node& node) { return CanvasWalk::GroupAlpha(node) * CanvasWalk::AlphaAbove(node); };
    const Node& bars = Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>()->HeartsBarView->Self();
    const Node& offers =
        *Get<SceneObjectContainer>().TryGetObject<InGameOverlayTopPanelView>()->Self().Find("Settings");
    bool cameIn = false;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Driver().Wait(1 / 60.0);
        if (!headline->Self().ActiveInHierarchy() || headline->Color.A == 0) continue;
        cameIn = true;
        ASSERT_EQ(shows(bars), 0) << "the bars show under the headline at " << frame << " frames";
        ASSERT_EQ(shows(offers), 0) << "the offers show under the headline at " << frame << " frames";
    }
    EXPECT_TRUE(cameIn) << "the headline comes";
}

// The confetti that bursts out at the headline's height, or rises past it, flies only once the headline stands
// whole, rather than show through its letters as they fade in.
TEST_F(WinTest, NoConfettiFliesWhileTheHeadlineComesIn) {
    Play({"<....>"});
    Do("solve");
    const Handle<Label> headline = View().Self().Find("Headline")->GetInChildren<Label>();
    const auto bursting = [] {
        int particles = 0;
        for (const auto& burst : Node::World().GetAllInChildren<ParticleSystem>()) {
            if (burst->Self().Name == "Burst" && burst->Self().ActiveInHierarchy()) particles += burst->ParticleCount();
        }
        return particles;
    };
    bool cameIn = false;
    bool burst = false;
    for (int frame = 0; frame < 60 * 8 && !burst; ++frame) {
        Driver().Wait(1 / 60.0);
        const bool shown = headline->Self().ActiveInHierarchy() && headline->Color.A > 0;
        burst = bursting() > 0;
        if (shown && headline->Color.A < 1) {
            cameIn = true;
            EXPECT_EQ(bursting(), 0) << "confetti flies at " << headline->Color.A << " of the headline";
        }
    }
    EXPECT_TRUE(cameIn) << "the headline fades in";
    EXPECT_TRUE(burst) << "the confetti flies";
}

// A won board draws back upward, under where the offers' icons stand above it: they are gone by the time its dots get
// there, rather than show the dots through their countdowns while the rest of the bars fade.
TEST_F(WinTest, TheWonBoardsDotsNeverShowThroughTheOffersIconsAboveIt) {
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    OffersContainerView& offers = *scene->TryGetObject<GameplayBarsView>()->OffersParent;
    const auto shownAlpha = [](const Node& node) {
        float alpha = 1;
        for (const Node* at = &node; at; at = at->Parent().Get()) {
            if (const auto group = at->Get<CanvasGroup>()) alpha *= group->Alpha;
        }
        return alpha;
    };
    List<Handle<OfferIngameWidget>> icons{offers.AddOfferView({}, 1), offers.AddOfferView({}, 2)};
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        Screen::SetWindowSize(size.x, size.y);
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // A board that shows whole on a phone with tiles a finger takes, so that its top row starts below the icons.
        const int columns = 7, rows = 11;
        Play(List<std::string>::Filled(rows, std::string(columns, '^')));
        Do("solve");
        const Camera& camera = scene->TryGetObject<MetaCameraView>()->PictureCamera();
        int overlapped = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const float boardTop = camera.WorldToScreenPoint({0, rows - 1}).y;
            for (const Handle<OfferIngameWidget>& icon : icons) {
                const Node& node = icon->Self();
                const float foot = ScreenSpace::FromLocal(node, node.LocalRect().Min).y;
                if (shownAlpha(node) > 0.05f && boardTop > foot) ++overlapped;
            }
            Driver().Wait(1 / 60.0);
        }
        EXPECT_EQ(overlapped, 0) << "frames of icons over the board's top row";
        for (const char* leave : {"Claim", "Continue"}) {
            if (Try(Format("press WinScreenButtonsView/{0}", leave))["ok"] == true) break;
        }
        Driver().Wait(6);
    }
    for (const Handle<OfferIngameWidget>& icon : icons) offers.RemoveOfferView(icon);
}

// A golden tile's "+1" still rising from the board as the level is won, or one that rises after, is gone before the
// won picture comes, rather than float over it into the win.
TEST_F(WinTest, TheTextsRisingFromTheBoardLeaveBeforeThePictureComes) {
    FloatingTextFieldController& texts = Get<FloatingTextFieldController>();
    const auto risingTexts = [] {
        int rising = 0;
        for (const auto& text : Node::World().GetAllInChildren<FloatingTextFieldView>()) {
            rising += text->Self().ActiveInHierarchy();
        }
        return rising;
    };
    Play({"<....>"});
    texts.SpawnGoldenCellText({0, 0});
    Do("solve");
    texts.SpawnGoldenCellText({0, 0});
    EXPECT_EQ(risingTexts(), 2);
    Driver().Wait(0.4);
    EXPECT_EQ(risingTexts(), 0);
}

// Either way the player leaves with the plain reward; an ad that could not show says so, and that the plain reward is
// theirs, on the win screen before it closes, once those coins have flown into the win's counter, so that the counter
// shows what the note says; one closed early says nothing.
TEST_F(WinTest, AnAdThatIsNotWatchedLeavesWithThePlainRewardAndAFailedOneSaysSoOnTheWin) {
    CoinsController& coins = Get<CoinsController>();
    for (const auto& [ending, isNoted] : {std::pair{"ads skip", false}, std::pair{"ads fail", true}}) {
        Start->CountsAsNewLevel = true;
        Win(3);
        const int won = Coins();
        const auto& rewards = Get<LevelEndRewardController>();
        const int plain = rewards.AddCoins + rewards.CalculateGoldAmount();
        ASSERT_GT(plain, 0);
        EXPECT_EQ(coins.GetShownCoins(), won - plain) << "the win's counter holds the coins back until they fly";
        const std::string note = Localization::TranslateCount("ads.show_failed_paid", plain);
        const std::string win = Do("screen")["state"];
        Do(ending);
        Do("press WinScreenButtonsView/Multiply");
        EXPECT_EQ(Driver().WaitUntil([&] { return Shows(note); }, 2), isNoted) << ending;
        if (isNoted) {
            EXPECT_EQ(coins.GetShownCoins(), won) << "the counter shows the coins that the note says are paid";
            EXPECT_EQ(ShownCounter(), won);
            Do("wait 1");
            EXPECT_TRUE(Shows(note)) << "the note is still up";
            const Json screen = Do("screen");
            EXPECT_EQ(screen["state"], win) << "the win screen is still up under it";
            // The reward is paid: nothing on the win offers it again while the note stands.
            for (const Json& button : screen["buttons"]) {
                EXPECT_FALSE(button["name"].get<std::string>().starts_with("WinScreenButtonsView/")) << button["name"];
            }
        }
        EXPECT_EQ(StateAfter(5), "MetaGameState") << ending;
        EXPECT_EQ(Coins(), won) << ending;
        Driver().Wait(3);
    }
}

TEST_F(WinTest, OnlyTheFirstChoiceCounts) {
    Win();
    const int won = Coins();
    Do("press WinScreenButtonsView/Multiply");
    Model().Tickets = 1;
    Buttons().OnContinueExitRewardClick.Raise({0, 0});
    Get<WinNextLevelSelectPanelHelper>().OnStart.Raise(Start);
    EXPECT_EQ(StateAfter(5), "MetaGameState");
    EXPECT_EQ(Coins(), won + Get<LevelEndRewardController>().AddCoins);
    EXPECT_EQ(Model().Tickets, 1);
}

// The back key takes the way out that pays the plain reward, once that button shows: before it, and under a window
// that holds the key, it does nothing; beside the Next button it leaves for the gallery, not for another level. The
// small button takes taps before its delay has shown it, and the key still waits for it to show.
TEST_F(WinTest, TheBackKeyTakesThePlainWayOutOnceItShows) {
    Configs().LevelRewardConfig->DeclineAnimationDelay = 2;
    for (const bool nextButton : {false, true}) {
        SCOPED_TRACE(nextButton ? "beside Next" : "beside the offer");
        Configs().GameConfig->MainLevelsNextButton = nextButton;
        Start->CountsAsNewLevel = true;
        const int before = Coins();
        Clear();
        ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress("GameplayWinView/SpeedUp"); }, 30));
        Do("back");
        EXPECT_EQ(StateAfter(0.1), "MainGameState") << "nothing to press yet";
        const std::string offer = nextButton ? "WinScreenButtonsView/Next" : "WinScreenButtonsView/Multiply";
        ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress(offer); }, 30));
        Do("back");
        EXPECT_EQ(StateAfter(0.5), "MainGameState") << "the small button is not on show yet";

        const Handle<Node> claim = Buttons().Self().Find("Claim");
        ASSERT_TRUE(claim);
        const auto whole = [&] { return CanvasWalk::GroupAlpha(*claim) * CanvasWalk::AlphaAbove(*claim) >= 1; };
        ASSERT_TRUE(Driver().WaitUntil(whole, 30));
        ExitViewMediator::HoldBackKey(true);
        Do("back");
        EXPECT_EQ(StateAfter(0.5), "MainGameState") << "a window holds the key";
        ExitViewMediator::HoldBackKey(false);

        Do("back");
        EXPECT_EQ(StateAfter(8), "MetaGameState");
        EXPECT_FALSE(Shows("AdPlaceholderView"));
        EXPECT_EQ(Coins(), before + Get<LevelEndRewardController>().AddCoins) << "the plain reward";
    }
}

TEST_F(WinTest, AReplayPaysOnlyWhenItCountsAsNew) {
    Model().CompletedLevels.Add(Start->LevelId);
    const int before = Coins();
    Win(4);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(Shows("WinScreenButtonsView/Multiply"));
    Do("press WinScreenButtonsView/Continue");
    EXPECT_EQ(StateAfter(2), "MetaGameState");

    Start->CountsAsNewLevel = true;
    Model().Tickets = 1;
    Win();
    Do("press WinScreenButtonsView/Multiply");
    EXPECT_EQ(Coins(), before + 2 * Get<LevelEndRewardController>().AddCoins);
    EXPECT_EQ(Model().Tickets, 0);
}

TEST_F(WinTest, TheNextButtonOpensAnotherLevelWithItsBars) {
    Configs().GameConfig->MainLevelsNextButton = true;
    Win();
    Do("press WinScreenButtonsView/Next");
    EXPECT_EQ(StateAfter(6), "MainGameState");
    EXPECT_NE(Level().LevelId(), Start->LevelId);
    EXPECT_TRUE(Shows("GameplayBarsView/Exit"));
    EXPECT_FALSE(Shows("Wonderful"));
}

// A plain win, its picture revealed and its coins counted, hands the player its buttons three and a half seconds after
// the last tap; the Next button then leads into the next level through the ground, as the menu does, never in a cut.
TEST_F(WinTest, APlainWinsButtonsComeSoonAndItsNextLevelComesThroughTheGround) {
    Configs().GameConfig->MainLevelsNextButton = true;
    Start->CountsAsNewLevel = true;
    Clear();
    // The buttons are looked for once a frame, on a clock kept in floats: one frame's grace, and no more, so that a
    // win that keeps them waiting any longer is caught.
    constexpr double Grace = 1.0 / Drive::Driver::FramesPerSecond;
    EXPECT_LE(SecondsUntil(Driver(), [&] { return CanPress("WinScreenButtonsView/Next"); }), 3.5 + Grace);
    Do("wait 0.5");
    Do("press WinScreenButtonsView/Next");
    EXPECT_GT(FramesOnTheGround(Driver(), 1), 0);
    EXPECT_NE(Level().LevelId(), Start->LevelId);
    EXPECT_TRUE(Shows("GameplayBarsView/Exit"));
}

// A premium level asks for a ticket or an ad to be begun: the Next button passes over it to the next free level.
TEST_F(WinTest, TheNextButtonPassesOverAPremiumLevel) {
    Configs().GameConfig->MainLevelsNextButton = true;
    Win();
    const List<std::string>& gallery = Configs().GameConfig->GetLevels();
    const auto isPremium = [](const std::string& id) { return Get<PremiumLevelsHelper>().IsPremiumLevel(id); };
    const int premium = gallery.IndexOf(gallery.FindOr(isPremium));
    ASSERT_TRUE(gallery.HasIndex(premium + 1) && !isPremium(gallery[premium + 1]));
    for (const std::string& id : gallery) Model().CompletedLevels.Add(id);
    for (const std::string& id : Configs().GameConfig->GetNewLevels()) Model().CompletedLevels.Add(id);
    Model().CompletedLevels.Remove(gallery[premium]);
    Model().CompletedLevels.Remove(gallery[premium + 1]);
    Model().Tickets = 1;

    Do("press WinScreenButtonsView/Next");
    EXPECT_EQ(StateAfter(6), "MainGameState");
    EXPECT_EQ(Level().LevelId(), gallery[premium + 1]);
    EXPECT_EQ(Model().Tickets, 1);
}

TEST_F(WinTest, ContinueReachesTheMenuWhenTheNewStartHasNoLevelLeft) {
    Configs().ContinueConfig = nullptr;
    Win();
    Configs().NewStartConfig->Enabled = true;
    Configs().NewStartConfig->Levels.Clear();
    Configs().GameConfig->Levels.Clear();
    Configs().GameConfig->NewLevels.Clear();
    Model().CompletedAtLeastOneNormalLevel = false;
    Do("press WinScreenButtonsView/Claim");
    EXPECT_EQ(StateAfter(2), "MetaGameState");
}

TEST_F(WinTest, LeavingInTheMiddleOfThePresentationStopsIt) {
    Clear();
    const auto gallery = New<MetaStatePayload>();
    gallery->Type = MetaStateType::Gallery;
    Get<GameStateMachine>().Enter<MetaGameState>(gallery);
    EXPECT_EQ(StateAfter(8), "MetaGameState");
    EXPECT_FALSE(Shows("Wonderful"));
}

TEST_F(WinTest, TheCarouselToursItsCardsAndASuggestionStartsItsLevel) {
    CardsScrollWinView& carousel = *View().CardsScrollWinView;
    WinNextLevelSelectPanelHelper& suggestions = Get<WinNextLevelSelectPanelHelper>();
    Get<LevelEndController>().OnAnimationsStart.Connect(nullptr, [&] {
        carousel.AddView(AddView<WinNextLevelSelectPanel>(*carousel.ContentRect));
        ++carousel.PendingViews;
    });
    Model().SecretLevelState.CurrentLevelCompleted = true;
    Win();
    Do("wait 3");
    ASSERT_GE(carousel.ViewsAmount(), 2);
    EXPECT_FLOAT_EQ(carousel.ContentRect->AnchoredPosition().x,
                    carousel.Self().Width() - carousel.ContentRect->Width());

    // A drag that the player leaves between two cards comes to rest on one of them, neither cut at an edge.
    const Rect place = carousel.Self().LocalRect();
    const auto [x, y] = ScreenSpace::FromLocal(carousel.Self(), place.Center());
    const float reach = (ScreenSpace::FromLocal(carousel.Self(), place.Max()).x - x) * 0.6f;
    for (const float by : {reach, -reach / 2, -2 * reach}) {
        Do(Format("drag {0} {1} {2} {1}", static_cast<int>(x), static_cast<int>(Screen::Size().y - y),
                  static_cast<int>(x + by)));
        Do("wait 1");
        const float step = CardsScrollWinView::CardSize.x + CardsScrollWinView::Padding;
        const float card = -carousel.ContentRect->AnchoredPosition().x / step;
        EXPECT_NEAR(card, std::round(card), 0.01f) << "resting between cards, after a drag by " << by;
    }

    const List<std::string> offered = suggestions.SuggestionLevels;
    Do("press WinNextLevelItemView/Play");
    EXPECT_EQ(StateAfter(6), "MainGameState");
    EXPECT_TRUE(offered.Contains(Level().LevelId()));
    EXPECT_TRUE(Shows("GameplayBarsView/Exit"));
}

// A suggestion leaves the win with the plain reward, as the claim button does. While a bigger one is offered beside
// it, the card says so; a replay's card, with no reward to choose, only asks for the next picture.
TEST_F(WinTest, TheSuggestionsSayTheyClaimThePlainRewardWhileMoreIsOffered) {
    Model().SecretLevelState.CurrentLevelCompleted = true;
    const auto title = [&] {
        const auto panels = View().CardsScrollWinView->ContentRect->GetAllInChildren<WinNextLevelSelectPanel>();
        return panels.IsEmpty() ? std::string() : panels[0]->Self().GetAllInChildren<Label>()[0]->Text();
    };
    const int before = Coins();
    Win();
    ASSERT_TRUE(Shows("WinScreenButtonsView/Multiply"));
    const int reward = Get<LevelEndRewardController>().AddCoins;
    ASSERT_GT(reward, 0);
    EXPECT_EQ(title(), Format(Localization::Translate("win.next_levels_claim"), Buttons().PlainReward()));
    EXPECT_TRUE(Contains(title(), std::to_string(reward)));
    Do("press WinNextLevelItemView/Play");
    EXPECT_EQ(StateAfter(6), "MainGameState");
    EXPECT_EQ(Coins(), before + reward) << "the plain reward, as the card said";

    Model().CompletedLevels.Add(Start->LevelId);
    Win();
    ASSERT_FALSE(Shows("WinScreenButtonsView/Multiply"));
    EXPECT_EQ(title(), Localization::Translate("win.next_levels"));
}

TEST_F(WinTest, AHardLevelIsPraisedWithItsLoseRate) {
    WinRatesConfig& config = PraiseOnWin(45.256f);
    config.WinMotivationTerms = {{"motivation_win_slip", true}};
    Engine::Localization::SetLanguage("French");
    Win();
    EXPECT_TRUE(Shows(" 54,74")) << "with the decimal comma of French";
    Do("press WinScreenButtonsView/Claim");
    Do("wait 1");
    EXPECT_FALSE(Shows("54,74"));
    Engine::Localization::SetLanguage("English");
}

// The bubble of praise fades out as the win screen closes, over the tab that follows; a medal's plate that drops over
// the top there waits until it has gone, rather than falling through the last of it.
TEST_F(WinTest, AMedalsPlateWaitsUntilTheBubbleOfPraiseHasFaded) {
    PraiseOnWin(45.0f);
    Win();
    ASSERT_TRUE(TextPopupView::IsAnyVisible());
    Get<AchievementsController>().AddPending("achievement_golden_tiles");
    Model().AchievementsProgress.Set("achievement_golden_tiles", New<AchievementProgress>(AchievementProgress{
                                                                     .Progress = 1, .IsInitialized = true}));

    // With nothing flying into the bar, the plate's turn comes as soon as the bubble begins to fade.
    Get<MotivationController>().CloseMotivation();
    Get<AchievementsPlatesController>().ShowAchievementPlates();
    const auto plates = Get<SceneObjectContainer>().TryGetObject<AchievementPlateViewsContainer>();
    ASSERT_TRUE(plates);
    const auto plateDown = [&] {
        const float screenTop = static_cast<float>(Screen::Size().y);
        for (const auto& plate : plates->Self().GetAllInChildren<AchievementPlateView>()) {
            if (plate->Self().ActiveInHierarchy() && plate->Self().WorldRect().Min.y < screenTop) return true;
        }
        return false;
    };
    int frame = 0;
    for (; frame < 300 && !plateDown(); ++frame) Do("wait 0.0167");
    ASSERT_TRUE(plateDown()) << "the medal's plate came, after " << frame << " frames";
    EXPECT_FALSE(TextPopupView::IsAnyVisible())
        << "a plate dropped over the fading bubble, after " << frame << " frames";
}

// The bubble of praise on the win screen comes as the picture is revealed, whole at once, before the cards, and stands
// under the headline, on a phone and at 3:4, in the longest words of its languages too: at no moment does it lie over
// the headline, the balance in the row above it that the level's coins fly into, the columns beside the picture, the
// cards, the rewards or the buttons, and the won picture, whatever its shape, glides out from under it as it comes.
TEST_F(WinTest, TheBubbleOfPraiseNeverCoversWhatTheWinShows) {
    WinRatesConfig& config = PraiseOnWin(33.58f);
    config.WinMotivationTerms = {{"motivation_win_odds", false}};
    const Camera& camera = Get<SceneObjectContainer>().TryGetObject<MetaCameraView>()->PictureCamera();
    const auto pictureOnScreen = [&] {
        const LevelBgImage& image = *Level().LevelBgImage();
        const Rect world = Rect::Around(image.Self().Position(), {image.GetWorldWidth(), image.GetWorldHeight()});
        return Rect::Between(camera.WorldToScreenPoint(world.Min), camera.WorldToScreenPoint(world.Max()));
    };
    int wins = 0;
    for (const char* language : {"German", "Russian"}) {
        Engine::Localization::SetLanguage(language);
        for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            Screen::SetWindowSize(size.x, size.y);
            for (const PictureShape& picture : PictureShapes) {
                SCOPED_TRACE(testing::Message()
                             << language << ", " << size.x << "x" << size.y << ", " << picture.Shape);
                Model().CompletedLevels.Remove(Start->LevelId);
                Data->AlphaOffsets = picture.Offsets;
                Play(picture.Rows);
                Do("solve");
                Do("events");
                const List<std::pair<const char*, Handle<Node>>> shown = {
                    {"headline", View().Self().Find("Headline")->GetInChildren<Label>()->Self()},
                    {"balance", View().CoinsBarView->Self()},
                    {"cards", View().CardsScrollWinView->Self()},
                    {"rewards", View().WinScreenRewardsPanelView->Self()},
                    {"buttons", Buttons().Self()},
                    {"left column", View().WinScreenEventButtons->Self()},
                    {"right column", View().WinScreenOffersParent->Self()},
                };
                Handle<TextPopupView> bubble;
                int framesShown = 0;
                std::string covered;
                // From the last tap until the buttons stand whole.
                for (int frame = 0; frame < 8 * 60 && covered.empty(); ++frame) {
                    Driver().RunFrames(1);
                    if (!bubble) bubble = Node::World().GetInChildren<TextPopupView>();
                    if (!bubble || !bubble->IsVisible()) continue;
                    ++framesShown;
                    const Node& close = *bubble->Self().Find("Close");
                    if (framesShown == 1) {
                        EXPECT_GT(CanvasWalk::GroupAlpha(close) * CanvasWalk::AlphaAbove(close), 0.99f)
                            << "the bubble fades in";
                        // Its look loads on its first use, which may take until the cards have come.
                        if (++wins > 1) {
                            EXPECT_FALSE(CanvasWalk::IsOnShow(View().CardsScrollWinView->Self()))
                                << "the bubble comes with the cards";
                        }
                    }
                    const Rect card = ScreenSpace::RectOf(close);
                    // The picture's glide out from under it takes 0.4 s.
                    if (framesShown > 26 && card.Overlaps(pictureOnScreen())) covered = "the picture";
                    for (const auto& [name, node] : shown) {
                        if (!CanvasWalk::IsOnShow(*node) || node->GetAllInChildren<Graphic>().IsEmpty()) continue;
                        if (card.Overlaps(ScreenSpace::RectOf(*node))) covered = name;
                    }
                    if (!covered.empty()) covered += Format(", {0} s after the last tap", frame / 60.0f);
                }
                EXPECT_EQ(covered, "") << "the bubble covers it";
                EXPECT_GT(framesShown, 60) << "no bubble came";
                EXPECT_GT(pictureOnScreen().Min.y, ScreenSpace::RectOf(View().CardsScrollWinView->Self()).Max().y)
                    << "the picture runs under the cards";
                Do("press WinScreenButtonsView/Claim");
                Do("wait 3");
                Do("dismiss");
            }
        }
    }
    Engine::Localization::SetLanguage("English");
}

class StoryWinTest : public WinTest {
protected:
    /// The board is the last stage of a story whose first two are won.
    StoryProgress& PlayLastStage() {
        Start->Type = LevelType::Story;
        Start->StoryIndex = 2;
        Start->Story = New<Story>();
        Start->Story->id = "forest";
        Start->Story->Levels = {"level_mushroom", "level_lemon", Start->LevelId};
        const auto earlier = Model().StoriesProgress["forest"] = New<StoryProgress>();
        earlier->LevelIndex = 2;
        return *earlier;
    }
};

TEST_F(StoryWinTest, AStoryPaysTheGoldOfAllItsStages) {
    PlayLastStage().CollectedGold = 7;
    Win(4);
    EXPECT_EQ(Get<LevelEndRewardController>().AddGolden, 11);
    EXPECT_TRUE(Shows("Get x3"));
}

// The last win ticks the story's last step in sight, as the first two wins tick theirs, though the rest of the bars
// have gone; the steps then leave before the story's frame comes.
TEST_F(StoryWinTest, TheLastWinTicksTheLastStepInSight) {
    PlayLastStage();
    Clear();
    GameplayBarsView& bars = *Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>();
    Node& steps = bars.StoryProgressBar->Self();
    const auto aNumberShows = [&] {
        return steps.GetAllInChildren<Label>().Any(
            [](const Handle<Label>& number) { return CanvasWalk::IsOnShow(number->Self()); });
    };
    bool tickedInSight = false;
    for (int frame = 0; frame < 200 && !tickedInSight; ++frame) {
        Driver().Wait(0.1);
        tickedInSight = CanvasWalk::IsOnShow(steps) && !aNumberShows();
    }
    EXPECT_TRUE(tickedInSight) << "the steps go before their last tick";
    EXPECT_FALSE(CanvasWalk::IsOnShow(bars.CoinsBarView->Self())) << "the bars stay for the story";
    Do("events");
    WaitForChoice();
    EXPECT_FALSE(CanvasWalk::IsOnShow(steps)) << "the steps stand over the story's frame";
}

}  // namespace

// A picture that moves in its clip glides out from under the bubble of praise with the clip over it, also when the
// bubble comes a moment late, as the first one of a run does while its look loads and the clip is already playing.
TEST_F(WinTest, AClipGoesWithItsPictureOutFromUnderTheBubbleOfPraise) {
    PraiseOnWin(33.58f);
    const Camera& camera = Get<SceneObjectContainer>().TryGetObject<MetaCameraView>()->PictureCamera();
    for (const char* bubble : {"loading", "loaded"}) {
        SCOPED_TRACE(bubble);
        Model().CompletedLevels.Remove(Start->LevelId);
        Data->Video = LoadLevel("level_ping_pong")->Video;
        Play({"^", "o", "o", "o", "v"});
        Do("solve");
        Do("events");
        WaitForChoice();
        ASSERT_TRUE(TextPopupView::IsAnyVisible());
        const auto video = View().SpawnContainer->GetInChildren<LevelVideoBgView>();
        ASSERT_TRUE(video);
        const Rect clip = ScreenSpace::RectOf(*video->Self().Find("Mask"));
        const LevelBgImage& image = *Level().LevelBgImage();
        const Rect world = Rect::Around(image.Self().Position(), {image.GetWorldWidth(), image.GetWorldHeight()});
        const Rect picture =
            Rect::Between(camera.WorldToScreenPoint(world.Min), camera.WorldToScreenPoint(world.Max()));
        EXPECT_NEAR(clip.Center().y, picture.Center().y, 1) << "the clip stays where the picture was";
        EXPECT_NEAR(clip.Height(), picture.Height(), 1);
        Do("press WinScreenButtonsView/Claim");
        Driver().Wait(6);
    }
}

// Each burst of confetti is heard and felt once as it goes off, however the camera moves with it: the glide of the
// picture out from under the bubble of praise, or the fast win's draw back, no longer sound it again on every frame.
TEST_F(WinTest, EachBurstOfConfettiSoundsOnce) {
    PraiseOnWin(33.58f);
    CongratulationsView& confetti = *Get<SceneObjectContainer>().TryGetObject<CongratulationsView>();
    const auto announced = std::make_shared<int>(0);
    const Handle<Node> listener = Node::World().AddChild("Listener");
    confetti.OnParticlePlay.Connect(listener, [announced] { ++*announced; });
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "a picture's win" : "a fast win");
        *announced = 0;
        Model().CompletedLevels.Remove(Start->LevelId);
        Play({"<....>"});
        if (!picture) Level().LevelData()->MainSprite = {};
        Do("solve");
        Do("events");
        if (picture) WaitForChoice();
        Do("wait 3");
        EXPECT_GE(*announced, 1) << "the confetti went off";
        EXPECT_LE(*announced, 4) << "one for each of its bursts";
        if (picture) Do("press WinScreenButtonsView/Claim");
        Do("wait 3");
        Do("dismiss");
    }
}

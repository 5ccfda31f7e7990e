#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <utility>

#include "content/assets/game_assets.h"
#include "content/configs/bank_config.h"
#include "content/configs/banner_ads_config.h"
#include "content/configs/energy_config.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/piggy_bank_config.h"
#include "content/configs/timer_mode_config.h"
#include "content/data/no_hearts_offer_data.h"
#include "content/data/story.h"
#include "ecs/level_context.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/level_start_data.h"
#include "levels/premium_levels_helper.h"
#include "meta/gallery/gallery_state.h"
#include "meta/meta_state_machine.h"
#include "platform/ads/local_ads.h"
#include "play/economy_test.h"
#include "playerdata/goods/goods.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/level_progress.h"
#include "scripted/conditions/any_levels_completed.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/stand_ins/ad_placeholder_view.h"
#include "shop/bank/bank_item_view.h"
#include "shop/bank/bank_view.h"
#include "shop/offers/no_hearts_offer_views.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/game_lost_offers.h"
#include "states/level/lose/game_lost_screen.h"
#include "states/level/lose/level_restart_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/kit/buttons.h"
#include "ui/kit/cards.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/kit/theme.h"
#include "views/level/board/level_video_bg_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/level_tap_chain_bar_view.h"
#include "views/level/lose/energy_panel_view.h"
#include "views/level/lose/energy_restore_view.h"
#include "views/level/lose/game_lost_view.h"
#include "views/level/lose/lose_panel.h"
#include "views/level/lose/no_hearts_restart_view.h"
#include "views/level/lose/no_hearts_view.h"

namespace Code {
namespace {

using testing::ElementsAre;

class LoseTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Configs().EnergyConfig->MaxEnergy = Model().Energy = 5;
        Configs().EnergyConfig->RestoreDuration = 30;
        Configs().EnergyConfig->AdRestoreAmount = 2;
        Configs().EnergyConfig->CoinSinglePrice = 10;
        GameDifficultyConfig& difficulty = *Configs().GameDifficultyConfig;
        difficulty.UseMistakeChains = false;
        difficulty.PriceRestoreType = HeartRestoreType::AllHearts;
        difficulty.HeartsAdRestore = HeartRestoreType::OneHeart;
        difficulty.RestartPriceData = {{New<Coins>(50), true}, {New<Coins>(80), true}};
        Start->LevelId = Configs().GameConfig->Levels[1];
        Model().Coins = 200;
        Model().Tickets = 0;
    }

    static LevelContext& Level() { return Get<LevelContext>(); }
    void Play() {
        Get<LevelStartController>().TryPlayLevel(Start);
        Driver().Wait(4);
    }

    /// An arrow that points up at another.
    Json BlockedCell() {
        const Json cells = Do("board")["cells"];
        const auto blocked = std::ranges::find_if(cells, [&](const Json& cell) {
            return cell["direction"] == "Up" && std::ranges::any_of(cells, [&](const Json& other) {
                       return other["x"] == cell["x"] && other["y"] > cell["y"];
                   });
        });
        return blocked == cells.end() ? Json() : *blocked;
    }

    /// Taps a blocked arrow until the lives are gone, or all but the last `spared` of them.
    void Lose(int spared = 0) {
        const Json blocked = BlockedCell();
        ASSERT_FALSE(blocked.is_null());
        for (int left = Level().HeartsRemaining(); left > spared; --left) {
            Do(Format("cell {0} {1}", blocked["x"].get<int>(), blocked["y"].get<int>()));
            Driver().Wait(1.5);
        }
        if (spared > 0) return;
        Driver().Wait(1);
        ASSERT_EQ(Substate(), "NoHeartsState");
    }

    /// Starts the clock of a timed level with a tap, and lets it run out.
    void RunOutOfTime() {
        Do("solve 1");
        Level().ReplaceLevelTimer(1);
        Driver().Wait(4);
        ASSERT_EQ(Substate(), "TimerEndedState");
    }

    /// As an impatient player does.
    void PressTwice(const std::string& button) {
        Do("press " + button);
        Try("press " + button);
        Driver().Wait(5);
    }

    Ref<LevelStartData> Start = New<LevelStartData>();
};

TEST_F(LoseTest, EachOfTheDriversBlundersCostsAHeartAndTheLastEndsTheLevel) {
    Play();
    const int allHearts = Level().HeartsRemaining();
    EXPECT_EQ(Do("blunder 2")["tapped"], 2);
    EXPECT_EQ(Level().HeartsRemaining(), allHearts - 2);
    EXPECT_EQ(Do("blunder")["tapped"], allHearts - 2);
    Driver().Wait(1);
    EXPECT_EQ(Substate(), "NoHeartsState");
}

TEST_F(LoseTest, CoinsRestoreAtARisingPriceUntilTheBankOpens) {
    Play();
    const int allHearts = Level().HeartsRemaining();
    for (const int coinsLeft : {150, 70}) {
        Lose();
        PressTwice("NoHeartsView/Price");
        EXPECT_EQ(Substate(), "GameplayState");
        EXPECT_EQ(Do("board")["hearts"], allHearts);
        EXPECT_EQ(Balance(), coinsLeft);
    }

    Lose();
    Press("NoHeartsView/Price");
    EXPECT_TRUE(Shows("BankView"));
    Do("back");
    Driver().Wait(1);
    EXPECT_EQ(Balance(), 70);
    Model().Coins = 80;
    Press("NoHeartsView/Price");
    EXPECT_EQ(Balance(), 0) << "the last price repeats";
    EXPECT_EQ(Substate(), "GameplayState");
}

// The coins over the lose window open the bank as they do everywhere; closed, it leaves the player at the same
// question, whose price now answers to the coins bought.
TEST_F(LoseTest, TheCoinsOpenTheBankOverTheLoseWindow) {
    Play();
    Model().Coins = 0;
    Lose();
    Press("CoinsBarView/Coins");
    ASSERT_TRUE(Shows("BankView"));
    Model().Coins = 500;
    Do("back");
    Driver().Wait(1);
    EXPECT_FALSE(Shows("BankView"));
    EXPECT_EQ(Substate(), "NoHeartsState");
    Press("NoHeartsView/Price");
    EXPECT_EQ(Substate(), "GameplayState") << "the price is paid from what the bank left";
}

// A price short of coins opens the bank at its end, the coins in sight, with a card's head under the bar rather than a
// card cut through there, and nothing shaded over it.
TEST_F(LoseTest, ThePriceShortOfCoinsOpensTheBankAtItsEndOnACardsHead) {
    Play();
    Model().Coins = 0;
    Lose();
    Press("NoHeartsView/Price");
    ASSERT_TRUE(Shows("BankView"));
    const auto bank = Engine::Node::World().GetInChildren<BankView>();
    const Rect list = bank->ScrollView()->WorldRect();
    int above = 0;
    for (const Node* card : bank->ContentRect()->Children()) {
        const Rect area = card->WorldRect();
        above += area.Min.y >= list.Max().y;
        EXPECT_FALSE(area.Max().y > list.Max().y + 0.5f && area.Min.y < list.Max().y) << "a card is cut under the bar";
    }
    EXPECT_GT(above, 0) << "the list is scrolled";
    const Node& last = *bank->ContentRect()->Children().Last();
    EXPECT_GE(last.WorldRect().Min.y, list.Min.y - 0.5f) << "the list's end is in sight";
    const Handle<ScrollEdgeFade> fades = bank->ScrollView()->GetInChildren<ScrollEdgeFade>();
    EXPECT_LT(fades->Top->Gradient.value_or(CornerColors{}).TopLeft.A, 0.05f) << "the card under the bar is shaded";
}

// The blank room that the bank takes under its last row to rest on a card's head is that rest's alone: scrolled up and
// back down, the list ends at its last row, and the next opening from the price rests as the first did.
TEST_F(LoseTest, TheRoomUnderTheBanksLastRowGoesOnceScrolledAway) {
    Play();
    Model().Coins = 0;
    Lose();
    Press("NoHeartsView/Price");
    ASSERT_TRUE(Shows("BankView"));
    const auto bank = Engine::Node::World().GetInChildren<BankView>();
    // Between the last row's foot and the list's, in the canvas's units.
    const auto underLast = [&bank] {
        const Rect list = bank->ScrollView()->WorldRect();
        const float scale = list.Height() / bank->ScrollView()->Height();
        return (bank->ContentRect()->Children().Last()->WorldRect().Min.y - list.Min.y) / scale;
    };
    const float rested = underLast();
    ASSERT_GT(rested, Theme::Margin + 1) << "the end falls inside a card here, and the list takes room to rest";

    Do("wheel 225 500 3");
    Driver().Wait(1);
    Do("wheel 225 500 -30");
    Driver().Wait(1);
    EXPECT_NEAR(underLast(), Theme::Margin, 1) << "the room stayed under the last row";

    Do("back");
    Driver().Wait(1);
    Press("NoHeartsView/Price");
    ASSERT_TRUE(Shows("BankView"));
    EXPECT_NEAR(underLast(), rested, 1) << "the next opening rests as the first";
}

// Hearts given back stand empty while the lose window goes, and then fill one after another.
TEST_F(LoseTest, HeartsGivenBackFillOneAfterAnother) {
    Play();
    const int allHearts = Level().HeartsRemaining();
    const Node& hearts = Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>()->HeartsBarView->Self();
    const auto full = [&] {
        int count = 0;
        for (const Handle<Image>& heart : hearts.GetAllInChildren<Image>()) {
            const std::string& key = heart->Sprite.Key();
            count += heart->Self().ActiveInHierarchy() && key.starts_with("emoji/") && key != "emoji/grey-heart" &&
                     heart->Self().LocalScale().x > 0.5f;
        }
        return count;
    };
    Lose();
    Do("press NoHeartsView/Price");
    ASSERT_EQ(Substate(), "GameplayState");
    List<int> filled{full()};
    for (int frame = 0; frame < 90; ++frame) {
        Driver().Wait(1.0f / 60);
        if (full() != filled.Last()) filled.Add(full());
    }
    EXPECT_EQ(filled.First(), 0) << "none stand full under the going window";
    EXPECT_EQ(filled.Last(), allHearts);
    EXPECT_EQ(filled.Count(), allHearts + 1) << "they fill one by one";
}

TEST_F(LoseTest, AWatchedAdRestoresAndATicketStandsInForOne) {
    Play();
    Lose();
    Do("ads skip");
    PressTwice("NoHeartsView/Ad");
    EXPECT_EQ(Substate(), "NoHeartsState");
    Do("ads reward");
    PressTwice("NoHeartsView/Ad");
    EXPECT_EQ(Do("board")["hearts"], 1);

    Model().Tickets = 2;
    Lose();
    Do("network off");
    PressTwice("NoHeartsView/Ad");
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_EQ(Model().Tickets, 1);
    EXPECT_EQ(Level().LevelProgress()->AdsHeartsRestoreUsed, 2);
}

// The window under a watched advert has begun to go by the first frame that shows the game again: no frame shows it
// whole once the advert has gone.
TEST_F(LoseTest, TheWindowUnderAWatchedAdvertIsGoingByTheFirstFrameAfterIt) {
    Play();
    Lose();
    Do("ads reward");
    Do("press NoHeartsView/Ad");
    int frames = 0;
    while (!Platform::LocalAds::Fullscreen() && frames++ < 60) Driver().Wait(1.0 / 60);
    ASSERT_TRUE(Platform::LocalAds::Fullscreen()) << "the advert shows";
    while (Platform::LocalAds::Fullscreen() && frames++ < 600) Driver().Wait(1.0 / 60);
    ASSERT_FALSE(Platform::LocalAds::Fullscreen()) << "the advert ends";
    EXPECT_NE(Substate(), "NoHeartsState") << "the window is still standing as the game shows again";
    const Handle<NoHeartsView> window = Node::World().GetInChildren<NoHeartsView>();
    ASSERT_TRUE(window);
    EXPECT_LT(window->Self().LocalScale().x, 1) << "the window shows whole as the game shows again";
    Driver().Wait(3);
    EXPECT_EQ(Do("board")["hearts"], 1);
}

// The last heart's loss plays out in the bar before the lose window dims the level over it, and the window follows once
// it has.
TEST_F(LoseTest, TheLastHeartIsSeenLostBeforeTheWindowComes) {
    Play();
    const Handle<GameplayBarsView> bars = Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>();
    Lose(1);
    const Json blocked = BlockedCell();
    Do(Format("cell {0} {1}", blocked["x"].get<int>(), blocked["y"].get<int>()));
    for (int frame = 0; frame < 120 && !Shows("GameLostView"); ++frame) Do("wait 0.016");
    ASSERT_TRUE(Shows("GameLostView"));
    EXPECT_FALSE(bars->HeartsBarView->IsLosingHeart()) << "the window came while the heart was still being lost";
}

// The combo bar and the boosters stay while the last heart is lost, and the combo bar goes as the window's dim comes,
// so that the board never stands bare between the two. The boosters stay readable under the dim, unless an offer's
// card reaches down over them.
// The level is over, though: none of its own buttons takes a tap from the last heart's loss until the window closes.
TEST_F(LoseTest, TheBarsGoWithTheDimAndNotBeforeIt) {
    Play();
    const Handle<GameplayBarsView> bars = Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>();
    const Handle<BoostersView> boosters = Get<SceneObjectContainer>().TryGetObject<BoostersView>();
    ASSERT_TRUE(bars && boosters);
    const auto alphas = [&] {
        return std::pair{Engine::CanvasWalk::AlphaAbove(bars->LevelTapChainBar->Self()),
                         Engine::CanvasWalk::AlphaAbove(*boosters->Panel)};
    };
    const auto levelButtons = [this] {
        std::vector<std::string> names;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            const std::string name = button["name"];
            if (name.starts_with("BoosterButtonView/") || name == "GameplayBarsView/Exit" ||
                name == "InGameOverlayTopPanelView/Settings") {
                names.push_back(name);
            }
        }
        return names;
    };
    for (const bool offers : {true, false}) {
        SCOPED_TRACE(offers ? "with an offer" : "without an offer");
        Configs().BankConfig->IsNoHeartsOffersEnabled = offers;
        Lose(1);
        ASSERT_FALSE(levelButtons().empty());
        const Json blocked = BlockedCell();
        Do(Format("cell {0} {1}", blocked["x"].get<int>(), blocked["y"].get<int>()));
        for (int frame = 0; frame < 120 && !Shows("GameLostView"); ++frame) {
            EXPECT_EQ(alphas(), std::pair(1.f, 1.f)) << "at frame " << frame << ", before the window came";
            if (frame % 6 == 0) EXPECT_THAT(levelButtons(), testing::IsEmpty()) << "at frame " << frame;
            Do("wait 0.016");
        }
        ASSERT_TRUE(Shows("GameLostView"));
        Driver().Wait(1);
        EXPECT_THAT(levelButtons(), testing::IsEmpty()) << "under the window";
        const GameLostStateData& placed = Get<GameLostScreen>().StateData;
        ASSERT_EQ(static_cast<bool>(placed.Offer), offers);
        const bool covered =
            offers && ScreenSpace::RectOf(*placed.Offer).Min.y < ScreenSpace::RectOf(*boosters->Panel).Max().y;
        EXPECT_EQ(alphas(), std::pair(0.f, covered ? 0.f : 1.f)) << "under the window";
        Do("ads reward");
        PressTwice("NoHeartsView/Ad");
        ASSERT_EQ(Substate(), "GameplayState");
        Driver().Wait(1);
        EXPECT_EQ(alphas(), std::pair(1.f, 1.f)) << "back in play";
        EXPECT_FALSE(levelButtons().empty()) << "they answer again";
    }
}

// The lose screen dims the level as lightly as any popup does, and the panel and the offer under it stand on one
// ground, a card of the game's own, that reaches across the strip between them, so that the board's arrows never read
// there as a part of either: under the lose panel, and under the taller restart question that the offer slides down
// for. The stock of hearts above keeps air over the ground.
TEST_F(LoseTest, ThePanelAndItsOfferStandOnOneGroundOverAPopupsDim) {
    Play();
    Lose();
    Driver().Wait(1.5);
    const Handle<GameLostView> window = Node::World().GetAllInChildren<GameLostView>()[0];
    const Handle<Node> view = window->Self();
    EXPECT_NEAR(view->Find("Back")->Get<Image>()->Color.A, Theme::Dim.A, 0.01f);
    const GameLostStateData& placed = Get<GameLostScreen>().StateData;
    const Handle<Node> ground = view->Find("PairGround");
    ASSERT_TRUE(placed.Offer && ground);
    for (const char* press : {"", "NoHeartsView/GiveUp"}) {
        SCOPED_TRACE(*press ? press : "the lose panel");
        if (*press) Do(Format("press {0}", press));
        Driver().Wait(1.5);
        ASSERT_TRUE(ground->ActiveInHierarchy());
        // The panel on show: the restart question takes the lose panel's place.
        Handle<LosePanel> shown;
        for (const Handle<LosePanel>& each : window->ViewsParent->GetAllInChildren<LosePanel>()) {
            if (each->Self().ActiveInHierarchy() && each->Self().LocalScale().x > 0.5f) shown = each;
        }
        ASSERT_TRUE(shown);
        const Rect panel = ScreenSpace::RectOf(shown->Self());
        const Rect offer = ScreenSpace::RectOf(*placed.Offer);
        const Rect under = ScreenSpace::RectOf(*ground);
        ASSERT_GT(panel.Min.y, offer.Max().y) << "the panel stands above its offer";
        EXPECT_LT(under.Min.y, offer.Min.y);
        EXPECT_GT(under.Max().y, panel.Max().y);
        EXPECT_LT(under.Min.x, std::min(panel.Min.x, offer.Min.x));
        EXPECT_GT(under.Max().x, std::max(panel.Max().x, offer.Max().x));
        const Kit::Plate& card = *ground->Get<Kit::Plate>();
        EXPECT_NEAR(Engine::CanvasWalk::GroupAlpha(*ground) * card.Face->Color.A, 1, 0.01f)
            << "the board's arrows read through the strip";
        // The two stand on a card of the game's own, as every window does, not on a frame of the dim's navy.
        EXPECT_GT(Luminance(card.Face->Color), Luminance(Theme::Dim));
        // The stock of hearts above stands clear of the ground's edge, not on it.
        const Rect stock = ScreenSpace::RectOf(window->EnergyPanelView->Self());
        const float unit = stock.Size.y / window->EnergyPanelView->Self().Height();
        EXPECT_GE(stock.Min.y - under.Max().y, GameLostView::StockClearance / 2 * unit);
    }
}

// The lose screen keeps the level's hearts in view, all spent, and stands the stock of hearts that starts levels
// apart from them, clear of the lose panel and of the restart question whose lines make it taller.
TEST_F(LoseTest, TheLoseScreenKeepsTheLevelsSpentHeartsInViewAndItsStockOfHeartsApart) {
    Model().Tickets = 2;
    Play();
    const Handle<GameplayBarsView> bars = Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>();
    const Node& hearts = bars->HeartsBarView->Self();
    Lose();
    EXPECT_EQ(Engine::CanvasWalk::AlphaAbove(hearts), 1);
    for (const Handle<Image>& heart : hearts.GetAllInChildren<Image>()) {
        if (heart->Self().ActiveInHierarchy() && heart->Sprite.Key().starts_with("emoji/")) {
            EXPECT_EQ(heart->Sprite.Key(), "emoji/grey-heart");
        }
    }
    Handle<GameLostView> lost;
    for (const Handle<GameLostView>& view : Node::World().GetAllInChildren<GameLostView>()) {
        if (view->IsEnabled()) lost = view;
    }
    ASSERT_TRUE(lost);
    const Rect stock = lost->EnergyPanelView->Self().WorldRect();
    EXPECT_TRUE(Engine::CanvasWalk::IsOnShow(lost->EnergyPanelView->Self()));
    EXPECT_FALSE(stock.Overlaps(hearts.WorldRect())) << "the stock reads as the hearts just lost";
    // It says what it is for, on a tag in the gap above it that covers nothing of the top row.
    const Handle<Node> tag = lost->EnergyPanelView->Self().Find("StockTag");
    ASSERT_TRUE(tag && Engine::CanvasWalk::IsOnShow(*tag));
    EXPECT_THAT(Do("screen")["texts"], testing::Contains(Localization::Translate("hearts.stock")));
    for (const Rect below : {hearts.WorldRect(), lost->CoinsView->Self().WorldRect()}) {
        EXPECT_FALSE(tag->WorldRect().Overlaps(below));
    }
    // And air under the coins: a gap of a quarter of the counter's height.
    const Rect coins = lost->CoinsView->Self().WorldRect();
    EXPECT_GE(coins.Min.y - tag->WorldRect().Max().y, coins.Size.y / 4) << "the tag has air under the coins";
    ASSERT_TRUE(Engine::CanvasWalk::IsOnShow(lost->TicketsView->Self()));
    EXPECT_FALSE(lost->TicketsView->Self().WorldRect().Overlaps(hearts.WorldRect()));
    EXPECT_FALSE(lost->TicketsView->Self().WorldRect().Overlaps(stock));
    const auto clearOfPanel = [&] {
        Driver().Wait(1);
        const Rect panel = Get<GameLostScreen>().StateData.MainView->WorldRect();
        EXPECT_FALSE(stock.Overlaps(panel)) << Substate();
    };
    clearOfPanel();
    Press("NoHeartsView/GiveUp");
    ASSERT_EQ(Substate(), "RestartOrExitState");
    clearOfPanel();
    // "Are you sure?" is answered by its way back: the player's no, rather than a way out of somewhere.
    std::string answer;
    const auto screen = Do("screen");
    for (const auto& button : screen["buttons"]) {
        if (button["name"] == "NoHeartsRestartView/Return") answer = button["text"];
    }
    EXPECT_EQ(answer, "No");
    Press("NoHeartsRestartView/Return");
    Do("ads reward");
    PressTwice("NoHeartsView/Ad");
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_EQ(Engine::CanvasWalk::AlphaAbove(hearts), 1);
}

// The hearts open from the lose screen over its panels take over its dim, and give it back when they close: one dim,
// as dark as behind any popup, never two stacked.
TEST_F(LoseTest, TheHeartsOverTheLoseScreenShowOverTheOneDim) {
    Play();
    Lose();
    EXPECT_EQ(ShownDims(), 1);
    Do("press EnergyPanelView/Hearts");
    Driver().Wait(1);
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    EXPECT_EQ(ShownDims(), 1);
    EXPECT_THAT(Do("screen")["texts"], testing::Not(testing::Contains(Localization::Translate("hearts.stock"))))
        << "the covered stock's tag shows beside the window's own pill";
    Do("press EnergyRestoreView/Close");
    Driver().Wait(1);
    EXPECT_EQ(ShownDims(), 1);
    EXPECT_THAT(Do("screen")["texts"], testing::Contains(Localization::Translate("lose.hearts.title")));
    EXPECT_THAT(Do("screen")["texts"], testing::Contains(Localization::Translate("hearts.stock")));
}

// The piggy, while it collects and holds coins, has a button on the lose screen that opens its window in front of the
// screen's panels and back, and that leaves with the screen; a piggy that is off or empty has none.
TEST_F(LoseTest, ThePiggyCollectingHasAButtonOnTheLoseScreenThatOpensItsWindowOverIt) {
    PiggyBankConfig& piggy = *Configs().PiggyBankConfig;
    piggy.Condition = nullptr;
    Play();
    for (const auto& [enabled, coins] : {std::pair(false, 100), std::pair(true, 0)}) {
        SCOPED_TRACE(testing::Message() << "enabled " << enabled << ", coins " << coins);
        piggy.Enabled = enabled;
        Model().PiggyCoins = coins;
        Driver().Wait(1.5);
        Lose();
        EXPECT_FALSE(CanPress("PiggyBankWinButtonView/Piggy"));
        Do("ads reward");
        PressTwice("NoHeartsView/Ad");
        ASSERT_EQ(Substate(), "GameplayState");
    }

    Model().PiggyCoins = 100;
    Driver().Wait(1.5);
    Lose();
    Press("PiggyBankWinButtonView/Piggy");
    Driver().Wait(1.5);
    ASSERT_TRUE(Shows("PiggyBankView"));
    EXPECT_EQ(ShownDims(), 1);
    const Node& panel = *Get<GameLostScreen>().StateData.MainView;
    EXPECT_FALSE(Engine::CanvasWalk::IsOnShow(panel)) << "the window stands alone in front";
    Press("PiggyBankView/Later");
    Driver().Wait(1.5);
    EXPECT_FALSE(Shows("PiggyBankView"));
    EXPECT_EQ(Substate(), "NoHeartsState");
    EXPECT_TRUE(Engine::CanvasWalk::IsOnShow(panel));
    Do("ads reward");
    PressTwice("NoHeartsView/Ad");
    EXPECT_EQ(Substate(), "GameplayState") << "the lose screen's buttons answer again";
    EXPECT_FALSE(CanPress("PiggyBankWinButtonView/Piggy"));
}

// The banner at the foot of the screen, drawn above every window, dims with the lose screen as the level does, and
// is bright again once the level goes on.
TEST_F(LoseTest, TheBannerDimsWithTheLoseScreen) {
    Configs().BannerAdsConfig->Conditions.Clear();
    Play();
    ASSERT_GT(Get<BannerAdsController>().GetBannerPixelHeight(), 0);
    const auto shade = [] {
        const Handle<Node> node = Node::World().GetAllInChildren<AdPlaceholderView>()[0]->Self().Find("Shade");
        return node && node->ActiveInHierarchy() ? node->Get<Image>()->Color.A : -1.f;
    };
    EXPECT_NEAR(shade(), 0, 0.01f) << "bright in play";
    Lose();
    EXPECT_NEAR(shade(), GameLostView::DimShare, 0.02f) << "as dim as the level behind the lose screen";
    PressTwice("NoHeartsView/Ad");
    Driver().Wait(5);
    ASSERT_FALSE(Shows("NoHeartsView"));
    EXPECT_NEAR(shade(), 0, 0.01f) << "bright once the level goes on";
}

// A title that takes two lines in a language makes the lose panel taller: it and the offer under it still stand whole
// between the stock of hearts and the banner, the offer's lip included, as does the restart question in its place.
TEST_F(LoseTest, ThePanelAndTheOfferStandWholeAboveTheBannerInEveryLanguage) {
    Configs().BannerAdsConfig->Conditions.Clear();
    Play();
    const Handle<Node> banner = Node::World().GetAllInChildren<AdPlaceholderView>()[0]->Self().Find("Slot");
    ASSERT_TRUE(banner && banner->ActiveInHierarchy());
    const GameLostStateData& placed = Get<GameLostScreen>().StateData;
    const auto standsWhole = [&](const std::string& language) {
        Driver().Wait(1);
        ASSERT_TRUE(placed.Offer && placed.MainView) << language;
        const Rect offer = placed.Offer->WorldRect();
        // Up is positive: the offer's foot stands above the banner's top, with air for its lip between.
        EXPECT_GT(offer.Min.y - offer.Size.y * 0.05f, banner->WorldRect().Max().y) << language << " " << Substate();
    };
    for (const std::string language : {"German", "French", "Russian", "Spanish", "Portuguese", "English"}) {
        Localization::SetLanguage(language);
        Lose();
        standsWhole(language);
        Press("NoHeartsView/GiveUp");
        ASSERT_EQ(Substate(), "RestartOrExitState");
        standsWhole(language);
        Press("NoHeartsRestartView/Return");
        standsWhole(language);
        Do("ads reward");
        PressTwice("NoHeartsView/Ad");
        ASSERT_EQ(Substate(), "GameplayState") << language;
    }
    Localization::SetLanguage("English");
}

TEST_F(LoseTest, AnOfferPaysOnceAndResumesTheLevel) {
    Play();
    Lose();
    Do("press NoHeartsOfferCurrencyView/Price");
    for (int i = 0; i < 60; ++i) Try("press NoHeartsOfferCurrencyView/Price");
    Driver().Wait(3);
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_EQ(Model().OfferPurchaseCounts.At(Configs().BankConfig->NoHeartsOffers.First()), 1);
    EXPECT_EQ(Level().LevelProgress()->OfferHeartRestoreUsed, 1);
    EXPECT_EQ(ShownCoins(), Balance());
}

// Only the offer's price button buys it, and only once the card has settled: a quick tap meant for the board that
// lands on the price as the card grows in, or a tap on the goods, buys nothing.
TEST_F(LoseTest, OnlyTheSettledPriceButtonOfAnOfferBuysIt) {
    const std::string id = Configs().BankConfig->NoHeartsOffers.First();
    Play();
    Lose(1);
    const Json blocked = BlockedCell();
    Do(Format("cell {0} {1}", blocked["x"].get<int>(), blocked["y"].get<int>()));
    const GameLostStateData& placed = Get<GameLostScreen>().StateData;
    for (int frame = 0; frame < 300 && !(placed.Offer && placed.Offer->LocalScale().x > 0.5f); ++frame) {
        Driver().Wait(1 / 60.0);
    }
    ASSERT_TRUE(placed.Offer);
    const Handle<Node> price = placed.Offer->Find("Price");
    ASSERT_TRUE(price);
    Driver().Tap(ScreenSpace::CenterOf(*price));
    Driver().Wait(1);
    Driver().Tap(ScreenSpace::CenterOf(*placed.Offer));
    Driver().Wait(2);
    EXPECT_EQ(Model().OfferPurchaseCounts.GetOr(id), 0);
    EXPECT_EQ(Substate(), "NoHeartsState");

    Driver().Tap(ScreenSpace::CenterOf(*price));
    Driver().Wait(3);
    EXPECT_EQ(Model().OfferPurchaseCounts.GetOr(id), 1);
    EXPECT_EQ(Substate(), "GameplayState");
}

// A panel takes presses once it stands whole, and not before: a tap while it grows, or a press begun then and lifted
// after, does nothing, and a tap the moment it has grown does what it says, as it looks ready then.
TEST_F(LoseTest, APanelTakesPressesOnceItStandsWholeAndNoneBegunBefore) {
    Play();
    Lose(1);
    const Json blocked = BlockedCell();
    Do(Format("cell {0} {1}", blocked["x"].get<int>(), blocked["y"].get<int>()));
    // The panel's button, from the frame the panel begins to grow; each comes up from a tap on the one before.
    const auto growing = [this]<class T>(std::type_identity<T>, const char* button) {
        Handle<Node> target;
        const auto up = [&] {
            for (const Handle<T>& each : Node::World().GetAllInChildren<T>()) {
                if (each->Self().ActiveInHierarchy() && each->Self().LocalScale().x > 0)
                    target = each->Self().Find(button);
            }
            return bool(target);
        };
        EXPECT_TRUE(Driver().WaitUntil(up, 5));
        return target;
    };
    struct Case {
        const char* Panel;
        std::function<Handle<Node>()> Open;
        std::function<bool()> Acted;
    };
    const std::vector<Case> cases{
        {"the lose panel", [&] { return growing(std::type_identity<NoHeartsView>(), "GiveUp"); },
         [&] { return Substate() == "RestartOrExitState"; }},
        {"the restart question", [&] { return growing(std::type_identity<NoHeartsRestartView>(), "Return"); },
         [&] { return Substate() == "NoHeartsState"; }},
        {"the hearts",
         [&] {
             Driver().Wait(1);
             Do("press EnergyPanelView/Hearts");
             return growing(std::type_identity<EnergyRestoreView>(), "Close");
         },
         [&] { return !Shows("EnergyRestoreView"); }},
    };
    constexpr float Grows = UiWindow::ShowDuration;
    for (const Case& that : cases) {
        SCOPED_TRACE(that.Panel);
        const Handle<Node> button = that.Open();
        ASSERT_TRUE(button);
        // A tap takes a few frames: this one is down and up again in the first half of the growth.
        Driver().Wait(Grows * 0.3f);
        Driver().Tap(ScreenSpace::CenterOf(*button));
        EXPECT_FALSE(that.Acted()) << "a tap while it grows does nothing";
        const Vector2 place = ScreenSpace::CenterOf(*button);
        Input::ReportFingerDown(0, place);
        Driver().Wait(Grows * 0.5f);
        Input::ReportFingerUp(0, place);
        Driver().Wait(1 / 60.0);
        EXPECT_FALSE(that.Acted()) << "a press begun before it took presses does nothing";
        Driver().Tap(ScreenSpace::CenterOf(*button));
        EXPECT_TRUE(Driver().WaitUntil(that.Acted, 0.3)) << "a tap once it stands whole does what it says";
    }
}

// No panel takes a press before it looks whole, when what is left of its growth is too slight to be seen. The hearts,
// which pop in as the popups do, take one from that frame on. The lose panels answer presses only once their growth is
// over, so they take none until then, and a tap the first frame they take one does what it says.
TEST_F(LoseTest, APanelTakesPressesFromTheFrameItLooksWhole) {
    Play();
    Lose();
    // The button's width on the screen, frame by frame from the tap that brings its panel, and whether it is in reach.
    const auto track = [this]<class T>(std::type_identity<T>, const char* press, const char* button, const char* name) {
        Do(std::string("press ") + press);
        std::vector<std::pair<float, bool>> frames;
        for (int frame = 0; frame < 45; ++frame) {
            float width = 0;
            for (const Handle<T>& each : Node::World().GetAllInChildren<T>()) {
                const Handle<Node> found = each->Self().ActiveInHierarchy() ? each->Self().Find(button) : nullptr;
                if (found) width = ScreenSpace::RectOf(*found).Width();
            }
            frames.emplace_back(width, CanPress(name));
            Driver().Wait(1 / 60.0);
        }
        return frames;
    };
    const auto check = [](const std::vector<std::pair<float, bool>>& frames, bool takesOnceWhole) {
        const float grown = frames.back().first;
        ASSERT_GT(grown, 0);
        std::size_t whole = frames.size();
        while (whole > 0 && std::abs(frames[whole - 1].first - grown) <= 0.02f * grown) --whole;
        std::size_t reach = 0;
        while (reach < frames.size() && !frames[reach].second) ++reach;
        ASSERT_GT(whole, 0) << "it stood grown from the tap on";
        // A frame, a sixtieth of a second, is as near as the two can be told apart.
        if (takesOnceWhole) {
            EXPECT_LE(reach, whole + 1) << "it looks whole from frame " << whole << ", and takes a press from "
                                        << reach;
        }
        EXPECT_GE(reach + 1, whole) << "it takes a press from frame " << reach << ", and grows until " << whole;
        for (std::size_t frame = reach; frame < frames.size(); ++frame) EXPECT_TRUE(frames[frame].second);
    };
    {
        SCOPED_TRACE("the restart question");
        check(track(std::type_identity<NoHeartsRestartView>(), "NoHeartsView/GiveUp", "Return",
                    "NoHeartsRestartView/Return"),
              false);
    }
    {
        SCOPED_TRACE("the lose panel back");
        check(track(std::type_identity<NoHeartsView>(), "NoHeartsRestartView/Return", "GiveUp", "NoHeartsView/GiveUp"),
              false);
    }
    {
        SCOPED_TRACE("the hearts");
        check(track(std::type_identity<EnergyRestoreView>(), "EnergyPanelView/Hearts", "Close",
                    "EnergyRestoreView/Close"),
              true);
    }
}

// A lose panel takes no press that it would not answer: a tap in the first frame that it takes one, the moment its
// growth is over, does what it says, on the lose panel as on the restart question over it.
TEST_F(LoseTest, ATapTheFirstFrameALosePanelTakesPressesDoesWhatItSays) {
    Play();
    Lose(1);
    const Json blocked = BlockedCell();
    Do(Format("cell {0} {1}", blocked["x"].get<int>(), blocked["y"].get<int>()));
    const std::vector<std::pair<const char*, const char*>> cases{{"NoHeartsView/GiveUp", "RestartOrExitState"},
                                                                 {"NoHeartsRestartView/Return", "NoHeartsState"}};
    for (const auto& [button, next] : cases) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress(button); }, 3));
        Do(std::string("press ") + button);
        EXPECT_TRUE(Driver().WaitUntil([&] { return Substate() == next; }, 0.5)) << "the press is lost";
    }
}

// What pays waits until the player has seen its window stand: a finger tapping on at what stood there, already down
// on a price the moment the window's way out takes presses, pays for nothing. A tap on the price once the window has
// stood a moment buys. So it goes on the lose panel, for its price, its ticket and the offer's card under it, which
// come up under taps meant for the board, and on the refill that a restart opens under taps on the restart.
TEST_F(LoseTest, APricePaysOnlyForAPressBegunOnceItsWindowHasBeenSeenStanding) {
    const auto shown = []<class T>(std::type_identity<T>) {
        Handle<T> found;
        for (const Handle<T>& each : Node::World().GetAllInChildren<T>()) {
            if (each->Self().ActiveInHierarchy()) found = each;
        }
        return found;
    };
    struct Case {
        const char* Window;
        std::function<void()> Open;
        const char* WayOut;
        std::vector<std::string> Paid;
        std::function<Handle<Node>()> Price;
        std::function<bool()> Bought;
    };
    const int coins = Model().Coins;
    const std::vector<Case> cases{
        {"the lose panel",
         [&] {
             Model().Tickets = 1;
             Play();
             Lose(1);
             const Json blocked = BlockedCell();
             Do(Format("cell {0} {1}", blocked["x"].get<int>(), blocked["y"].get<int>()));
         },
         "NoHeartsView/GiveUp",
         {"NoHeartsView/Price", "NoHeartsView/Ad", "NoHeartsOfferCurrencyView/Price"},
         [&] {
             const Handle<NoHeartsView> panel = shown(std::type_identity<NoHeartsView>());
             return panel ? panel->Self().Find("Price") : nullptr;
         },
         [&] { return Substate() == "GameplayState" && Balance() == coins - 50 && Model().Tickets == 1; }},
        {"the refill of a restart",
         [&] {
             Model().Energy = 0;
             Lose();
             Press("NoHeartsView/GiveUp");
             Do("press NoHeartsRestartView/Restart");
         },
         "EnergyRestoreView/Close",
         {"EnergyRestoreItemView/Price", "EnergyRestoreItemView/Ad"},
         [&] {
             const Handle<EnergyRestoreView> refill = shown(std::type_identity<EnergyRestoreView>());
             return refill ? Handle<Node>(refill->PriceItem->Button->Self()) : nullptr;
         },
         [&] { return Substate() == "GameplayState" && Model().Energy > 0; }},
    };
    for (const Case& that : cases) {
        SCOPED_TRACE(that.Window);
        that.Open();
        ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress(that.WayOut); }, 5));
        const Handle<Node> price = that.Price();
        ASSERT_TRUE(price);
        const Vector2 place = ScreenSpace::CenterOf(*price);
        const int spent = Balance();
        const int hearts = Model().Energy;
        Input::ReportFingerDown(0, place);
        // From the moment its way out takes presses, frame by frame until all that pays is in reach.
        std::map<std::string, double> reached;
        for (double waited = 0; waited < 2 && reached.size() < that.Paid.size(); waited += 1 / 60.0) {
            for (const std::string& button : that.Paid) {
                if (!reached.contains(button) && CanPress(button)) reached[button] = waited;
            }
            Driver().Wait(1 / 60.0);
        }
        Input::ReportFingerUp(0, place);
        Driver().Wait(0.5);
        EXPECT_EQ(Balance(), spent) << "the press begun before the price could be seen paid";
        EXPECT_EQ(Model().Energy, hearts);
        EXPECT_TRUE(CanPress(that.WayOut)) << "the window has gone";
        for (const std::string& button : that.Paid) {
            SCOPED_TRACE(button);
            ASSERT_TRUE(reached.contains(button)) << "it never took a press";
            // What pays waits a moment more than the way out does, to within a frame or two.
            EXPECT_GE(reached[button], Kit::SettlingTime - 2 / 60.0)
                << "it took a press before the player could have seen it";
            // The finger came down as the way out took presses: what pays waits for a quiet moment from there.
            EXPECT_LE(reached[button], std::max(Kit::SettlingTime + UiWindow::ShowDuration, Kit::QuietTime) + 0.25)
                << "it keeps a player waiting";
        }

        Driver().Tap(place);
        EXPECT_TRUE(Driver().WaitUntil(that.Bought, 5)) << "a tap once it has stood a moment buys";
        Driver().Wait(2);
    }
}

// A player tapping fast at the board as the last heart breaks taps on into the lose window without looking up. However
// long the run goes on, and at whatever pace such a run has, none of its taps pays: not on the price, the ticket or the
// offer's card, which stand where the board's taps land, nor, where the coins fall short, on the bank that the grey
// price opens. Once the taps stop for a moment, a tap buys.
TEST_F(LoseTest, ARunOfQuickTapsPaysForNothingHoweverLongItGoesOn) {
    using Place = std::function<std::optional<Vector2>()>;
    // The centre of a button of a shown view of that kind, for which `stands` holds.
    const auto button = []<class View>(std::type_identity<View>, std::string_view name, auto stands) -> Place {
        return [name, stands]() -> std::optional<Vector2> {
            for (const Handle<View>& view : Node::World().GetAllInChildren<View>()) {
                const Handle<Node> found = view->Self().Find(name);
                if (found && found->ActiveInHierarchy() && stands(*view)) return ScreenSpace::CenterOf(*found);
            }
            return std::nullopt;
        };
    };
    const auto any = [](const auto&) { return true; };
    const Place price = button(std::type_identity<NoHeartsView>(), "Price", any);
    const Place ticket = button(std::type_identity<NoHeartsView>(), "Ad", any);
    const Place offer = button(std::type_identity<NoHeartsOfferCurrencyView>(), "Price", any);
    const Place bankCard = button(std::type_identity<BankItemView>(), "Price", [](const BankItemView& card) {
        return Node::World().GetInChildren<BankView>()->ShowsWhole(*card.Self().Parent());
    });
    // Taps every `1 / rate` seconds for `seconds`, on each of `targets` in turn where it stands, or else on
    // `otherwise`.
    const auto run = [&](double rate, double seconds, const std::vector<Place>& targets, Vector2 otherwise) {
        const double start = Time::UnscaledNow();
        for (int tap = 0; tap < seconds * rate; ++tap) {
            Driver().Tap(targets[tap % targets.size()]().value_or(otherwise));
            Driver().Wait(start + (tap + 1) / rate - Time::UnscaledNow());
        }
    };
    Play();
    const auto lose = [&] {
        Lose(1);
        const Json blocked = BlockedCell();
        Do(Format("cell {0} {1}", blocked["x"].get<int>(), blocked["y"].get<int>()));
        return Screen::FromWindow({blocked["px"].get<float>(), blocked["py"].get<float>()});
    };
    for (const double rate : {1.0, 2.0, 3.0, 6.0}) {
        SCOPED_TRACE(Format("{0} taps a second", rate));
        Model().Coins = 200;
        Model().Tickets = 1;
        run(rate, 5, {price, ticket, offer}, lose());
        EXPECT_EQ(Substate(), "NoHeartsState");
        EXPECT_EQ(Balance(), 200);
        EXPECT_EQ(Model().Tickets, 1);
        EXPECT_TRUE(Model().OfferPurchaseCounts.IsEmpty());

        Driver().Wait(Kit::QuietTime);
        Driver().Tap(price().value());
        EXPECT_TRUE(Driver().WaitUntil([&] { return Substate() == "GameplayState"; }, 1)) << "a tap after a pause buys";
        EXPECT_LT(Balance(), 200);
        Driver().Wait(2);
    }

    // Starting over costs a heart and the level's progress: the link to it is no price, but the button that confirms
    // it, standing where the video button stood, waits for a quiet moment as one.
    const Place giveUp = button(std::type_identity<NoHeartsView>(), "GiveUp", any);
    const Place restart = button(std::type_identity<NoHeartsRestartView>(), "Restart", any);
    const int hearts = Model().Energy;
    run(6, 4, {giveUp, restart}, lose());
    EXPECT_EQ(Model().Energy, hearts) << "a run of taps started the level over";
    Driver().Wait(Kit::QuietTime);
    Driver().Tap(restart().value());
    EXPECT_TRUE(Driver().WaitUntil([&] { return Substate() == "GameplayState"; }, 2)) << "a tap after a pause restarts";
    EXPECT_LT(Model().Energy, hearts);
    Driver().Wait(2);

    Model().Coins = 10;
    run(3, 4, {price}, lose());
    EXPECT_FALSE(Shows("BankView")) << "the grey price opened the bank under a run of taps";
    Driver().Wait(Kit::QuietTime);
    const Vector2 grey = price().value();
    Driver().Tap(grey);
    ASSERT_TRUE(Driver().WaitUntil([&] { return Shows("BankView"); }, 1)) << "a tap after a pause opens the bank";
    // The finger taps on where it was, and on a card's price.
    run(6, 4, {[&] { return std::optional<Vector2>(grey); }, bankCard}, grey);
    EXPECT_TRUE(Shows("BankView"));
    EXPECT_EQ(Balance(), 10) << "the bank sold something to the run of taps that opened it";
    Driver().Wait(Kit::QuietTime);
    Driver().Tap(bankCard().value());
    EXPECT_TRUE(Driver().WaitUntil([] { return Balance() > 10; }, 3)) << "a tap after a pause buys";
}

TEST_F(LoseTest, TheOfferGrowsInUnderThePanelAndNeverAheadOfIt) {
    Play();
    Lose(1);
    const Json blocked = BlockedCell();
    Do(Format("tap {0} {1}", blocked["px"].get<int>(), blocked["py"].get<int>()));
    const GameLostStateData& placed = Get<GameLostScreen>().StateData;
    std::vector<std::pair<float, float>> scales;  // of the panel and of the offer, frame by frame
    for (double waited = 0; waited < 3; waited += 1 / 60.0) {
        if (placed.Offer) {
            scales.emplace_back(placed.MainView ? placed.MainView->WorldScale().x : 0, placed.Offer->WorldScale().x);
        }
        Driver().Wait(1 / 60.0);
    }
    ASSERT_EQ(Substate(), "NoHeartsState");
    ASSERT_TRUE(placed.Offer && placed.MainView);
    const float grown = placed.MainView->WorldScale().x;
    float ahead = 0;
    for (const auto& [panel, offer] : scales) {
        if (panel < grown * 0.99f) ahead = std::max(ahead, offer - panel);
    }
    EXPECT_LT(ahead, 0.01f) << "the offer stood larger than the panel it belongs under while that was growing";
    EXPECT_FLOAT_EQ(placed.Offer->WorldScale().x, grown) << "and it ends as large";
}

// Giving up asks "Are you sure?" in the lose panel's place, and going back brings the panel back in the question's:
// the one turns into the other, the words of the next coming once those going have gone, so that no frame shows both
// at two sizes on one card, the card is without words that read for no more than a glance, and the one that goes
// does not vanish as the other comes.
TEST_F(LoseTest, TheRestartQuestionAndTheLosePanelTurnIntoEachOtherWithTheirWordsInSight) {
    Play();
    Lose();
    const Handle<Node> panels = Get<GameLostScreen>().StateData.MainView->Parent();
    const float whole = Get<GameLostScreen>().StateData.MainView->WorldScale().x;
    // How large the words on the card stand, at the most, as a share of their size once grown.
    const auto shown = [&](const LosePanel& panel) {
        if (!panel.Self().ActiveInHierarchy()) return 0.f;
        const Handle<CanvasGroup> group = panel.Self().Get<CanvasGroup>();
        return group && group->Alpha < 0.25f ? 0.f : panel.Self().WorldScale().x / whole;
    };
    const auto switchFrames = [&](const std::string& press) {
        List<Handle<LosePanel>> going;
        for (const Handle<LosePanel>& panel : panels->GetAllInChildren<LosePanel>()) {
            if (shown(*panel) > 0) going.Add(panel);
        }
        Do("press " + press);
        int leaving = 0, wordless = 0, overlaid = 0;
        for (double waited = 0; waited < 0.6; waited += 1 / 60.0) {
            float most = 0;
            int seen = 0;
            for (const Handle<LosePanel>& panel : panels->GetAllInChildren<LosePanel>()) {
                most = std::max(most, shown(*panel));
                const bool stillShrinking = panel->Self().ActiveInHierarchy() && going.Contains(panel);
                if (stillShrinking && panel->Self().WorldScale().x > 0.01f) ++leaving;
                const Handle<CanvasGroup> group = panel->Self().Get<CanvasGroup>();
                if (panel->Self().ActiveInHierarchy() && (!group || group->Alpha > 0.1f)) ++seen;
            }
            wordless += most <= 0.5f;
            overlaid += seen > 1;
            Driver().Wait(1 / 60.0);
        }
        EXPECT_GE(leaving, 3) << "frames in which the panel that goes still shrinks, after " << press;
        EXPECT_EQ(overlaid, 0) << "frames in which both panels' words show on the card, after " << press;
        EXPECT_LE(wordless, 3) << "frames in which the card stood with no words at half their size, after " << press;
    };
    switchFrames("NoHeartsView/GiveUp");
    ASSERT_EQ(Substate(), "RestartOrExitState");
    switchFrames("NoHeartsRestartView/Return");
    EXPECT_EQ(Substate(), "NoHeartsState");
}

// Between the lose panel and "Are you sure?", both ways, the question changes on one white card that stays, while
// the ground under the card and the offer stays as whole as it stands before and after: no frame lets the board show
// where both stood, nor shrinks the card to nothing before the next grows, nor draws a panel's own card inside it.
TEST_F(LoseTest, TheQuestionChangesOnOneCardOverAGroundThatStaysWhole) {
    Play();
    Lose();
    Driver().Wait(1.5);
    const Handle<GameLostView> window = Node::World().GetAllInChildren<GameLostView>()[0];
    const Handle<Node> ground = window->Self().Find("PairGround");
    const Handle<Node> plate = window->Self().Find("SwitchPlate");
    ASSERT_TRUE(Get<GameLostScreen>().StateData.Offer && ground && plate);
    const auto shownPanel = [&] {
        for (const Handle<LosePanel>& each : window->ViewsParent->GetAllInChildren<LosePanel>()) {
            if (each->Self().ActiveInHierarchy() && !each->IsLeaving()) return ScreenSpace::RectOf(each->Self());
        }
        return Rect{};
    };
    const auto common = [](const Rect& a, const Rect& b) {
        return Rect::Between(glm::max(a.Min, b.Min), glm::min(a.Max(), b.Max()));
    };
    const auto covers = [](const Rect& outer, const Rect& inner) {
        constexpr float Slack = 1;
        return outer.Min.x <= inner.Min.x + Slack && outer.Min.y <= inner.Min.y + Slack &&
               outer.Max().x >= inner.Max().x - Slack && outer.Max().y >= inner.Max().y - Slack;
    };
    for (const char* press : {"NoHeartsView/GiveUp", "NoHeartsRestartView/Return"}) {
        SCOPED_TRACE(press);
        const Rect cardBefore = shownPanel(), groundBefore = ScreenSpace::RectOf(*ground);
        Do(Format("press {0}", press));
        struct Frame {
            Rect Ground, Card;
            float Dark;
            bool CardInCard;
        };
        List<Frame> frames;
        for (int frame = 0; frame < 60; ++frame) {
            // The white that stands where the cards stood: the card they change on, or a panel on its own.
            Rect card = plate->ActiveInHierarchy() ? ScreenSpace::RectOf(*plate) : Rect{};
            bool cardInCard = false;
            for (const Handle<LosePanel>& each : window->ViewsParent->GetAllInChildren<LosePanel>()) {
                const Rect own = ScreenSpace::RectOf(each->Self());
                if (each->Self().ActiveInHierarchy() && own.Width() * own.Height() > card.Width() * card.Height())
                    card = own;
                const Handle<Node> ownCard = each->Self().Find("PanelCard");
                cardInCard |= plate->ActiveInHierarchy() && ownCard && ownCard->ActiveInHierarchy();
            }
            frames.Add({ScreenSpace::RectOf(*ground), card,
                        ground->ActiveInHierarchy() ? Engine::CanvasWalk::GroupAlpha(*ground) : 0, cardInCard});
            Driver().Wait(1 / 60.0);
        }
        const Rect cardAfter = shownPanel(), groundAfter = ScreenSpace::RectOf(*ground);
        for (const Handle<LosePanel>& each : window->ViewsParent->GetAllInChildren<LosePanel>()) {
            if (each->Self().ActiveInHierarchy())
                EXPECT_TRUE(each->Self().Find("PanelCard")->ActiveInHierarchy()) << "the panel stands on its own card";
        }
        const Rect bothCards = common(cardBefore, cardAfter), bothGrounds = common(groundBefore, groundAfter);
        for (int frame = 0; frame < frames.Count(); ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_GT(frames[frame].Dark, 0.99f) << "the ground grew see-through";
            EXPECT_TRUE(covers(frames[frame].Ground, bothGrounds))
                << "the ground left bare what it covers before and after";
            EXPECT_TRUE(covers(frames[frame].Card, bothCards)) << "the card shrank away before the next grew";
            EXPECT_FALSE(frames[frame].CardInCard) << "a panel's own card, its edge and all, grows inside the one card";
        }
    }
    EXPECT_EQ(Substate(), "NoHeartsState");
}

TEST_F(LoseTest, AnOfferIsReportedByTheNameOfItsAsset) {
    for (const auto& [id, data] : Get<GameAssets>().NoHeartsOfferData) data->name = "Asset_" + id;
    const std::string offered = "Asset_" + Configs().BankConfig->NoHeartsOffers.First();
    Play();
    Driver().TakeEvents();
    Lose();
    Do("press NoHeartsOfferCurrencyView/Price");
    Driver().Wait(3);
    std::vector<std::string> actions;
    for (const Json& event : Driver().TakeEvents()) {
        if (event["name"] != "offer" || event["params"]["offer_type"] != "no_hearts_bundle") continue;
        EXPECT_EQ(event["params"]["offer_id"], offered);
        actions.push_back(event["params"]["action"]);
    }
    EXPECT_EQ(actions.size(), 3U) << "shown, clicked and bought";
}

TEST_F(LoseTest, AnOfferCardRecycledUnderItsFlightsLeavesTheButtonsFree) {
    Play();
    Lose();
    Do("press NoHeartsOfferCurrencyView/Price");
    const Ref<GameLostOffer> offer = Get<GameVariables>().CurrentGameLostOffer;
    ASSERT_TRUE(offer);
    offer->CleanupViewFunction(offer);
    Driver().Wait(3);
    EXPECT_EQ(Model().OfferPurchaseCounts.At(Configs().BankConfig->NoHeartsOffers.First()), 1);
    EXPECT_FALSE(Get<GameVariables>().ButtonsBlockedInEndState);
    Press("NoHeartsView/GiveUp");
    EXPECT_EQ(Substate(), "RestartOrExitState");
}

// It frames the board as the fresh open did, each cell where it stood then, though the banner below the boosters,
// which the fresh open came before, has shown since, and the player lost drawn in on a corner of the board.
TEST_F(LoseTest, ARestartTakesOneHeartAndBeginsAfreshFramedAsTheFreshOpen) {
    Configs().BannerAdsConfig->Conditions.Clear();
    Play();
    ASSERT_GT(Get<BannerAdsController>().GetBannerPixelHeight(), 0) << "the banner shows below the boosters";
    const Json fresh = Do("board");
    Do("solve 2");
    const float size = Get<GameVariables>().CameraView->CameraSize();
    Do("wheel 100 300 4");
    Do("drag 100 300 400 700");
    Driver().Wait(1);
    ASSERT_LT(Get<GameVariables>().CameraView->CameraSize(), size * 0.9f) << "drawn in";
    Lose();
    Press("NoHeartsView/GiveUp");
    Press("NoHeartsRestartView/Return");
    Press("NoHeartsView/GiveUp");
    PressTwice("NoHeartsRestartView/Restart");
    Driver().Wait(3);
    const Json again = Do("board");
    ASSERT_EQ(again["cells"].size(), fresh["cells"].size());
    for (size_t cell = 0; cell < again["cells"].size(); ++cell) {
        const Json& now = again["cells"][cell];
        const Json& then = fresh["cells"][cell];
        EXPECT_EQ(now["px"], then["px"]) << "cell " << now["x"] << " " << now["y"];
        EXPECT_EQ(now["py"], then["py"]) << "cell " << now["x"] << " " << now["y"];
    }
    EXPECT_EQ(again["hearts"], fresh["hearts"]);
    EXPECT_EQ(Model().Energy, 3);
}

// What a new start takes is written, in every language, as the number with the heart a no-break space after it, as
// every amount keeps its picture, apart from the word before.
TEST_F(LoseTest, TheRestartsCostIsAnAmountOfThePlayersHearts) {
    const std::string amount = " 1\u00A0" + TextSpriteIds::GetSpriteText(TextSpriteID::MainEnergy);
    const std::string language = Localization::CurrentLanguage();
    for (const std::string& shown : Localization::Languages()) {
        Localization::SetLanguage(shown);
        const EnergyController& hearts = Get<EnergyController>();
        for (const std::string& line : {hearts.GetRestartDescription(), hearts.GetRestartShortfallDescription()}) {
            EXPECT_THAT(line, testing::HasSubstr(amount)) << shown;
        }
    }
    Localization::SetLanguage(language);
}

// The lose panel and the question after it answer only their buttons: the back key neither gives up, nor steps back,
// nor asks to leave the game, and a window opened over the panel takes it alone.
TEST_F(LoseTest, TheBackKeyLeavesTheLosePanelsToTheirButtons) {
    Play();
    Lose();
    Do("back");
    Driver().Wait(2.5);
    EXPECT_EQ(Substate(), "NoHeartsState");
    Press("NoHeartsView/GiveUp");
    ASSERT_EQ(Substate(), "RestartOrExitState");
    Do("back");
    Driver().Wait(2.5);
    EXPECT_EQ(Substate(), "RestartOrExitState");
    EXPECT_FALSE(Shows("ExitView"));
    Press("NoHeartsRestartView/Return");
    EXPECT_EQ(Substate(), "NoHeartsState");

    for (const auto& [button, window] :
         {std::pair{"EnergyPanelView/Hearts", "EnergyRestoreView"}, std::pair{"CoinsBarView/Coins", "BankView"}}) {
        SCOPED_TRACE(button);
        Press(button);
        ASSERT_TRUE(Shows(window));
        Do("back");
        Driver().Wait(2.5);
        EXPECT_FALSE(Shows(window));
        EXPECT_EQ(Substate(), "NoHeartsState");
    }

    Press("NoHeartsView/GiveUp");
    PressTwice("NoHeartsRestartView/Restart");
    EXPECT_EQ(Substate(), "GameplayState");
}

TEST_F(LoseTest, AStoryLostInALaterStageStartsAgainAtItsFirstAsANewStart) {
    const List<std::string>& gallery = Configs().GameConfig->Levels;
    Start->Type = LevelType::Story;
    Start->Story = New<Story>();
    Start->Story->id = "tale";
    Start->Story->Levels = {gallery[2], gallery[1], gallery[3]};
    // As the slide from the first stage leaves it.
    Start->StoryIndex = 1;
    Start->IgnoreCost = Start->StoryNextStage = true;
    Play();
    const int hearts = Model().Energy;
    Lose();
    Press("NoHeartsView/GiveUp");
    Reported("Level_started", "level_id");
    PressTwice("NoHeartsRestartView/Restart");
    EXPECT_EQ(Do("board")["level"], gallery[2]);
    EXPECT_EQ(Model().Energy, hearts - 1);
    EXPECT_EQ(Reported("Level_started", "level_id"), std::vector<std::string>{gallery[2]});
}

// The question does not offer a try for a price the player cannot pay: it says what is missing, and Restart opens the
// refill.
TEST_F(LoseTest, ARestartWithoutHeartsWaitsForTheRefillOrLeaves) {
    const auto restartWithoutHearts = [&] {
        Model().Energy = 0;
        Lose();
        Press("NoHeartsView/GiveUp");
        // The screen's texts leave out the heart's picture.
        const EnergyConfig& config = *Configs().EnergyConfig;
        const std::string price = std::to_string(config.LevelPrice);
        const std::vector<std::string> texts = Do("screen")["texts"];
        EXPECT_EQ(std::ranges::count(texts, Format(Localization::Translate("energy_restart_short"), price)), 1);
        EXPECT_EQ(std::ranges::count(texts, Format(Localization::Translate(config.RestartTerm), price)), 0);
        Press("NoHeartsRestartView/Restart");
        ASSERT_TRUE(Shows("EnergyRestoreView"));
    };
    Play();
    restartWithoutHearts();
    Do("skip 9000");
    Driver().Wait(9);
    EXPECT_EQ(Substate(), "GameplayState") << "time filled the hearts";
    EXPECT_EQ(Model().Energy, 4);

    restartWithoutHearts();
    Press("EnergyRestoreView/Close");
    Driver().Wait(5);
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
}

// Hearts that come back while the question is open turn its line from what is missing into the price of another try,
// whether time brings them or a refill bought from the lose screen's pill; the price shows only once the pill holds it.
TEST_F(LoseTest, TheRestartsLineFollowsHeartsThatArriveWhileItAsks) {
    const EnergyConfig& config = *Configs().EnergyConfig;
    const std::string price = std::to_string(config.LevelPrice);
    const std::string shortfall = Format(Localization::Translate("energy_restart_short"), price);
    const std::string cost = Format(Localization::Translate(config.RestartTerm), price);
    const auto ask = [&] {
        Model().Energy = 0;
        Lose();
        Press("NoHeartsView/GiveUp");
        const std::vector<std::string> texts = Do("screen")["texts"];
        ASSERT_EQ(std::ranges::count(texts, shortfall), 1);
    };
    const auto restart = [&] {
        Press("NoHeartsRestartView/Restart");
        Driver().Wait(3);
        EXPECT_FALSE(Shows("EnergyRestoreView")) << "the hearts are there to pay for it";
        EXPECT_EQ(Substate(), "GameplayState");
    };
    Play();
    ask();
    Do(Format("skip {0}", config.LevelPrice * config.RestoreDuration * 60 + 1));
    Driver().Wait(3);
    ASSERT_GE(Model().Energy, config.LevelPrice);
    std::vector<std::string> texts = Do("screen")["texts"];
    EXPECT_EQ(std::ranges::count(texts, shortfall), 0);
    EXPECT_EQ(std::ranges::count(texts, cost), 1);
    restart();

    Model().EnergyFreeClaimed = false;
    ask();
    Press("EnergyPanelView/Hearts");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    Do("press EnergyRestoreItemView/Price");
    const int most = config.MaxEnergy;
    bool costShown = false;
    for (double waited = 0; waited < 5; waited += 1 / 30.0) {
        texts = Do("screen")["texts"];
        const bool shows = std::ranges::count(texts, cost) == 1;
        for (int pill = 0; pill < config.LevelPrice; ++pill) {
            EXPECT_FALSE(shows && std::ranges::count(texts, Format("{0}/{1}", pill, most)))
                << "the price of a try shows while the pill holds " << pill << " at " << waited << " s";
        }
        costShown = costShown || shows;
        Driver().Wait(1 / 30.0);
    }
    EXPECT_TRUE(costShown);
    EXPECT_EQ(std::ranges::count(texts, shortfall), 0);
    restart();
}

TEST_F(LoseTest, TheRefillOfARestartStandsAloneInFrontAndItsBarCoversTheLoseScreens) {
    Model().Tickets = 1;
    Play();
    Model().Energy = 0;
    Lose();
    Press("NoHeartsView/GiveUp");
    Press("NoHeartsRestartView/Restart");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    const std::vector<std::string> texts = Do("screen")["texts"];
    for (const char* behind : {"restart.title", "lose.hearts.title"}) {
        EXPECT_EQ(std::ranges::count(texts, Localization::Translate(behind)), 0) << behind << " still shows behind";
    }

    const auto shown = [](auto views) {
        const auto view = std::ranges::find_if(views, [](const auto& each) { return each->IsEnabled(); });
        return view == views.end() ? nullptr : *view;
    };
    const auto refill = shown(Node::World().GetAllInChildren<EnergyRestoreView>());
    const auto lost = shown(Node::World().GetAllInChildren<GameLostView>());
    ASSERT_TRUE(refill && lost);
    using Counters = std::pair<const Node*, const Node*>;
    for (const auto& [own, covered] : {Counters{&refill->EnergyPanelView->Self(), &lost->EnergyPanelView->Self()},
                                       Counters{&refill->TicketsView->Self(), &lost->TicketsView->Self()},
                                       Counters{&refill->CoinsBarView->Self(), &lost->CoinsView->Self()}}) {
        EXPECT_TRUE(Engine::CanvasWalk::IsOnShow(*own)) << "a counter of the lose screen stays under the dim";
        const Vector2 offset = ScreenSpace::CenterOf(*own) - ScreenSpace::CenterOf(*covered);
        EXPECT_LT(glm::length(offset), 1) << "a counter of the refill stands beside the lose screen's";
        EXPECT_EQ(own->Size(), covered->Size());
    }
    // The refill's own pill says what the stock is; the covered one's tag does not linger, dimmed, above it.
    const Handle<Node> tag = lost->EnergyPanelView->Self().Find("StockTag");
    ASSERT_TRUE(tag);
    Driver().Wait(1);
    EXPECT_FALSE(Engine::CanvasWalk::IsOnShow(*tag));
}

// The refill that a restart opens comes in over the lose panels as they give way under it: no frame between the two
// leaves bare the level where the panel stood and the refill's card comes to stand, as if the level had gone.
TEST_F(LoseTest, TheRefillOfARestartComesInOverTheLosePanelsWithNoBareLevelBetween) {
    Play();
    Model().Energy = 0;
    Lose();
    Press("NoHeartsView/GiveUp");
    Driver().Wait(1);
    const Handle<Node> asked = Node::World().Find("NoHeartsRestartView");
    const Handle<Node> restart = asked ? asked->Find("Restart") : nullptr;
    ASSERT_TRUE(restart);
    const Rect question = ScreenSpace::RectOf(*asked);
    const Vector2 tapped = ScreenSpace::CenterOf(*restart);
    Input::ReportFingerDown(0, tapped);
    Driver().Wait(2 / 60.0);
    Input::ReportFingerUp(0, tapped);
    // What covers the level, frame by frame: the lose panels, and the refill's card.
    List<List<Rect>> frames;
    Handle<Node> card;
    for (int frame = 0; frame < 40; ++frame) {
        Driver().Wait(1 / 60.0);
        List<Rect> covers;
        for (const Handle<LosePanel>& panel : Node::World().GetAllInChildren<LosePanel>()) {
            if (Engine::CanvasWalk::IsOnShow(panel->Self())) covers.Add(ScreenSpace::RectOf(panel->Self()));
        }
        for (const Handle<EnergyRestoreView>& refill : Node::World().GetAllInChildren<EnergyRestoreView>()) {
            if (refill->Self().ActiveInHierarchy()) card = refill->Self().Find("Panel");
        }
        if (card && card->ActiveInHierarchy()) covers.Add(ScreenSpace::RectOf(*card));
        frames.Add(covers);
    }
    ASSERT_TRUE(Shows("EnergyRestoreView") && card);
    // A point that both cards cover, just inside the edge of what they share.
    const Rect whole = ScreenSpace::RectOf(*card);
    const Rect both = Rect::Between(glm::max(whole.Min, question.Min), glm::min(whole.Max(), question.Max()));
    ASSERT_GT(both.Height(), 0);
    const Vector2 point{both.Center().x, both.Min.y + both.Height() * 0.1f};
    for (int frame = 0; frame < frames.Count(); ++frame) {
        EXPECT_TRUE(frames[frame].Any([&](const Rect& cover) { return cover.Contains(point); }))
            << "the level lay bare under the cards " << frame + 1 << " frames after the tap";
    }
}

// The refill that a restart opens over the lost level leaves the level in sight: once its card has grown in, low on the
// screen and whole, the whole board stands in the room between the card and the bar above it, rather than behind it.
TEST_F(LoseTest, TheRefillOfARestartLeavesTheWholeBoardInSightAboveItsCard) {
    Play();
    Model().Energy = 0;
    Lose();
    Press("NoHeartsView/GiveUp");
    Press("NoHeartsRestartView/Restart");
    Driver().Wait(1);
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    Handle<EnergyRestoreView> refill;
    for (const auto& view : Node::World().GetAllInChildren<EnergyRestoreView>()) {
        if (view->IsEnabled()) refill = view;
    }
    ASSERT_TRUE(refill);
    const Rect card = ScreenSpace::RectOf(*refill->Self().Find("Panel"));
    const Rect pill = ScreenSpace::RectOf(refill->EnergyPanelView->Self());
    const Rect screen{{0, 0}, Screen::Size()};
    EXPECT_TRUE(screen.Contains(card.Min) && screen.Contains(card.Max())) << "the card stands whole";

    const GameVariables& variables = Get<GameVariables>();
    const Camera& camera = variables.CameraView->PictureCamera();
    const Rect tiles = CameraRules::Board(variables);
    const Rect board = Rect::Between(camera.WorldToScreenPoint(tiles.Min), camera.WorldToScreenPoint(tiles.Max()));
    EXPECT_GE(board.Min.y, card.Max().y) << "the board lies behind the card";
    EXPECT_LE(board.Max().y, pill.Min.y) << "the board runs under the bar";
    EXPECT_GE(board.Min.x, 0);
    EXPECT_LE(board.Max().x, screen.Max().x);

    // The same window opened from the menu's pill stands in the middle again.
    Press("EnergyRestoreView/Close");
    Driver().Wait(2);
    Do("dismiss");
    Press("EnergyPanelView/Hearts");
    Driver().Wait(1);
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    EXPECT_NEAR(ScreenSpace::CenterOf(*refill->Self().Find("Panel")).y, screen.Center().y, 1);
}

// Opened from the lose screen's pill, the refill stands its card low, as over the lost level: the lose panel's title,
// two lines long in some languages, reads whole above it on a tall window and on a wide one.
TEST_F(LoseTest, TheRefillOpenedFromTheLoseScreensPillLeavesThePanelsTitleWhole) {
    Play();
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        Lose();
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            Press("EnergyPanelView/Hearts");
            Driver().Wait(1);
            ASSERT_TRUE(Shows("EnergyRestoreView")) << language;
            Handle<Node> card;
            for (const auto& refill : Node::World().GetAllInChildren<EnergyRestoreView>()) {
                if (refill->IsEnabled()) card = refill->Self().Find("Panel");
            }
            Handle<Label> title;
            for (const auto& panel : Node::World().GetAllInChildren<NoHeartsView>()) {
                if (Engine::CanvasWalk::IsOnShow(panel->Self())) title = panel->TitleText;
            }
            ASSERT_TRUE(card && title) << language;
            // Up is positive: the title's foot stands above the card's top.
            EXPECT_GT(ScreenSpace::RectOf(title->Self()).Min.y, ScreenSpace::RectOf(*card).Max().y) << language;
            Press("EnergyRestoreView/Close");
            Driver().Wait(1);
        }
        Localization::SetLanguage("English");
        Do("ads reward");
        PressTwice("NoHeartsView/Ad");
        ASSERT_EQ(Substate(), "GameplayState");
    }
}

// The refill that a restart opens flies its hearts into the lose screen's pill, which counts them up as they land and
// stands full in sight a moment before the level starts again and takes its heart.
TEST_F(LoseTest, HeartsRefilledForARestartFillTheLoseScreensPillBeforeTheLevelTakesOne) {
    Play();
    Model().Energy = 0;
    Model().EnergyFreeClaimed = false;
    Lose();
    Press("NoHeartsView/GiveUp");
    Press("NoHeartsRestartView/Restart");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    Do("press EnergyRestoreItemView/Price");
    const int most = Configs().EnergyConfig->MaxEnergy;
    const std::string full = StripMarkup(EnergyPanelView::FullText(most));
    // The question's line stays as the player read it when pressing Restart, though the hearts arrive under it.
    const std::string shortfall =
        Format(Localization::Translate("energy_restart_short"), std::to_string(Configs().EnergyConfig->LevelPrice));
    int landedBeforeTheStart = 0;
    double fullBeforeTheStart = 0;
    for (double waited = 0; waited < 6 && Substate() == "RestartOrExitState"; waited += 0.05) {
        const std::vector<std::string> texts = Do("screen")["texts"];
        EXPECT_TRUE(std::ranges::any_of(
            Node::World().GetAllInChildren<RestartDescriptionTp>(),
            [&](const auto& row) { return row->Self().ActiveSelf() && StripMarkup(row->Text->Text()) == shortfall; }))
            << waited << " s";
        for (int shown = 1; shown < most; ++shown) {
            if (std::ranges::count(texts, Format("{0}/{1}", shown, most))) landedBeforeTheStart = shown;
        }
        if (std::ranges::count(texts, full)) fullBeforeTheStart += 0.05;
        Driver().Wait(0.05);
    }
    EXPECT_GE(landedBeforeTheStart, most - 2) << "the level started again while the hearts were on their way";
    EXPECT_GE(fullBeforeTheStart, 0.3) << "seconds in which the pill stood full before the level took its heart";
    Driver().Wait(3);
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_EQ(Model().Energy, most - 1);
}

TEST_F(LoseTest, GivingUpAPremiumLevelIsNotUndoneByTheNextLaunch) {
    Start->LevelId = Configs().GameConfig->Levels.Where(
        [](const std::string& id) { return Get<PremiumLevelsHelper>().IsPremiumLevel(id); })[0];
    Model().Tickets = 2;
    Play();
    Lose();
    Press("NoHeartsView/GiveUp");
    Press("NoHeartsRestartView/Restart");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_EQ(Model().ContinueLevelId, "");
}

TEST_F(LoseTest, TimeIsSoldForOneAdAndThenOnlyForCoins) {
    TimerModeConfig& config = *Configs().TimerModeConfig;
    config.RestorePrices = {New<Coins>(60)};
    config.PriceTimeRestoreSeconds = 5;
    Start->GameplayType = LevelGameplayType::TimerMode;
    Play();
    RunOutOfTime();
    PressTwice("TimerModeTimeoutView/Ad");
    EXPECT_EQ(Level().LevelTimer(), 5) << "the clock waits for a tap";

    RunOutOfTime();
    EXPECT_EQ(Try("press TimerModeTimeoutView/Ad")["ok"], false);
    const int coins = Balance();
    PressTwice("TimerModeTimeoutView/Price");
    EXPECT_EQ(Balance(), coins - 60);

    config.RestorePrices.Clear();
    RunOutOfTime();
    EXPECT_EQ(Try("press TimerModeTimeoutView/Price")["ok"], false);
    Press("TimerModeTimeoutView/GiveUp");
    EXPECT_EQ(Substate(), "RestartOrExitState");
}

TEST_F(LoseTest, AnOfferOnATimedLevelSellsTimeAndSpeaksOfTime) {
    Configs().TimerModeConfig->PriceTimeRestoreSeconds = 45;
    Start->GameplayType = LevelGameplayType::TimerMode;
    Play();
    RunOutOfTime();
    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(std::ranges::count(texts, "+45s"), 2) << "the panel's and the offer's";
    const Json hearts = Format("+{0}", Get<GameVariables>().OfferHeartsRestore);
    EXPECT_EQ(std::ranges::count(texts, hearts), 0) << "no hearts to give";
    const int timers = Configs().TimerModeConfig->TimerCellsForRestore;
    EXPECT_EQ(std::ranges::count(texts, Json(Format("x{0}", timers))), 1) << "the panel's timer cells";

    Do("press NoHeartsOfferCurrencyView/Price");
    Driver().Wait(5);
    EXPECT_EQ(Substate(), "GameplayState") << "and the time bought is there to play";
    EXPECT_GT(Level().LevelTimer(), 30);
    EXPECT_EQ(Level().LevelProgress()->TimerCells.Count(), timers) << "with the timer cells";
    EXPECT_EQ(Do("solve 1")["tapped"], 1);
}

TEST_F(LoseTest, TimeBoughtOnAReplayResumesPlay) {
    Configs().TimerModeConfig->RestorePrices = {New<Coins>(60)};
    Model().CompletedLevels.Add(Start->LevelId);
    Start->GameplayType = LevelGameplayType::TimerMode;
    Play();
    RunOutOfTime();
    const Json timers = Format("x{0}", Configs().TimerModeConfig->TimerCellsForRestore);
    EXPECT_EQ(std::ranges::count(Do("screen")["texts"], timers), 0) << "the panel promises no timer cells";
    Press("TimerModeTimeoutView/Ad");
    Driver().Wait(5);
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_TRUE(Level().LevelProgress()->TimerCells.IsEmpty()) << "no combo runs on a replay";
    EXPECT_EQ(Do("solve 1")["tapped"], 1);
}

TEST_F(LoseTest, HeartsComeBackWithTimeEvenWhileTheGameIsClosed) {
    EnergyController& hearts = Get<EnergyController>();
    hearts.TryStartLevel();
    Do("skip 600");
    for (int i = 0; i < 3; ++i) hearts.TryStartLevel();
    Do("skip 3300");
    Driver().Wait(1.5);
    EXPECT_EQ(Model().Energy, 3);
    EXPECT_NEAR(hearts.GetEnergyRestoreTimeRemaining(), 25 * 60, 5) << "later starts do not reset the period";

    Get<PlayerDataController>().Save(true);
    Restart(365 * 86400);
    Driver().Wait(8);
    EXPECT_EQ(Model().Energy, Configs().EnergyConfig->MaxEnergy);
}

TEST_F(LoseTest, TheFirstRefillIsFreeAndLaterOnesCostCoinsOrATicket) {
    const auto refill = [&](int spent, const std::string& button) {
        for (int i = 0; i < spent; ++i) Get<EnergyController>().TryStartLevel();
        Press("EnergyPanelView/Hearts");
        PressTwice("EnergyRestoreItemView/" + button);
        return std::tuple(Model().Energy, Balance(), Model().Tickets);
    };
    Model().Tickets = 2;
    EXPECT_EQ(refill(4, "Price"), std::tuple(5, 200, 2));
    EXPECT_EQ(refill(3, "Price"), std::tuple(5, 170, 2));
    EXPECT_EQ(refill(3, "Ad"), std::tuple(4, 170, 1));
}

TEST_F(LoseTest, OffersRotateOnACooldownAndOnePassedOverGoesFirstLater) {
    Configs().BankConfig->IsNoHeartsOffersEnabled = false;
    Configs().GameConfig->BannersCooldown = 10;
    Configs().GameConfig->GameLostOfferOrder = {GameLostOfferType::PassOffer, GameLostOfferType::NoHeartsOffers};
    Driver().Wait(1.5);
    const auto gate = New<AnyLevelsCompleted>();
    gate->LevelsCompleted = 999;
    const auto add = [](const std::string& id, GameLostOfferType type, Ref<IConditionData> condition = nullptr) {
        Get<GameLostActiveOffers>().AddOffer({.Condition = condition, .ID = id, .HistoryID = id, .Type = type});
    };
    add("second", GameLostOfferType::NoHeartsOffers);
    add("gated", GameLostOfferType::NoHeartsOffers, gate);
    add("first", GameLostOfferType::PassOffer);
    add("first", GameLostOfferType::PassOffer);
    add("unlisted", GameLostOfferType::OffersOld);

    Ref<GameLostOffer> current;
    const auto offerAfter = [&](int minutes) {
        Do(Format("skip {0}", minutes * 60));
        current = Get<GameLostOfferSelector>().GetCurrentOffer(current);
        return current->ID;
    };
    EXPECT_THAT((std::array{offerAfter(1), offerAfter(9), offerAfter(2), offerAfter(11)}),
                ElementsAre("first", "first", "second", "first"));
    gate->LevelsCompleted = 0;
    EXPECT_THAT((std::array{offerAfter(1), offerAfter(9), offerAfter(2)}), ElementsAre("gated", "gated", "first"));
}

// A won picture that moves shows its clip once the first frame is ready, until the window has gone.
TEST_F(LoseTest, TheReplayWindowPlaysTheClipOfAMovingPictureUntilItHasShrunkAway) {
    const auto start = New<LevelStartData>();
    start->LevelId = "level_ping_pong";
    Model().CompletedLevels.Add(start->LevelId);
    Get<LevelRestartController>().Show(start);
    Driver().Wait(1);
    const auto video = Node::World().GetInChildren<LevelVideoBgView>();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->GetCanvasGroup().Alpha, 1);

    Do("press LevelRestartView/Close");
    EXPECT_EQ(video->GetCanvasGroup().Alpha, 1) << "still playing as the window shrinks";
    Driver().Wait(1);
    EXPECT_FALSE(Shows("LevelRestartView"));
    EXPECT_EQ(video->GetCanvasGroup().Alpha, 0);
}

TEST_F(LoseTest, TheReplayWindowSurvivesAMissingLevelAndARefusedStart) {
    const auto missing = New<LevelStartData>();
    missing->LevelId = "level_that_is_gone";
    bool declined = false;
    Get<LevelRestartController>().Show(missing, [&] { declined = true; });
    Driver().Wait(1);
    EXPECT_TRUE(declined);
    EXPECT_FALSE(Do("errors")["errors"].empty());

    Model().CompletedLevels.Add(Start->LevelId);
    while (Get<EnergyController>().IsEnoughEnergy()) Get<EnergyController>().TryStartLevel();
    Get<LevelRestartController>().Show(Start);
    Driver().Wait(1);
    Press("LevelRestartView/Restart");
    Press("EnergyRestoreItemView/Price");
    PressTwice("LevelRestartView/Restart");
    EXPECT_EQ(Do("board")["level"], Start->LevelId);
    EXPECT_FALSE(Shows("LevelRestartView"));
    EXPECT_EQ(Model().Energy, 4);
}

// The replay window's Play again says on its face the hearts that it takes, as every start that takes them does: out
// of hearts it wears the refill's plus until a heart comes back, and a caller's own restart, which takes none, shows
// no cost.
TEST_F(LoseTest, TheReplayWindowsPlayAgainShowsTheHeartsItTakes) {
    const EnergyConfig& energy = *Get<ConfigsProvider>().EnergyConfig;
    ASSERT_GT(energy.LevelPrice, 0);
    const std::string cost = Format("-{0}", energy.LevelPrice);
    const auto restartText = [this] {
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == "LevelRestartView/Restart") return button["text"].get<std::string>();
        }
        return std::string("no button");
    };
    Model().CompletedLevels.Add(Start->LevelId);
    Get<LevelRestartController>().Show(Start);
    Do("await LevelRestartView/Restart");
    EXPECT_NE(restartText().find(cost), std::string::npos) << restartText();
    Do("press LevelRestartView/Close");
    Driver().Wait(1);

    Get<LevelRestartController>().ShowCustomRestart(Start->LevelId, [] {});
    Do("await LevelRestartView/Restart");
    EXPECT_EQ(restartText().find(cost), std::string::npos) << "a caller's own restart takes no heart";
    Do("press LevelRestartView/Close");
    Driver().Wait(1);

    Model().EnergyFreeClaimed = true;
    while (Get<EnergyController>().IsEnoughEnergy()) Get<EnergyController>().TryStartLevel();
    Get<LevelRestartController>().Show(Start);
    Do("await LevelRestartView/Restart");
    EXPECT_EQ(restartText().find(cost), std::string::npos) << "short of hearts, the tag offers the refill";
    Do(Format("skip {0}", energy.RestoreDuration * 60));
    Driver().Wait(1.5);
    EXPECT_NE(restartText().find(cost), std::string::npos) << "the cost is back with the heart";
    const int hearts = Model().Energy;
    Press("LevelRestartView/Restart");
    Driver().Wait(3);
    EXPECT_EQ(Do("board")["level"], Start->LevelId);
    EXPECT_EQ(Model().Energy, hearts - energy.LevelPrice) << "as the button said";
}

// A refill bought from the replay window flies into the pill over the tab: the window's Play again offers a start for
// hearts only once they have landed there, never while the pill still counts none.
TEST_F(LoseTest, TheReplayWindowsTagTurnsAsTheRefilledHeartsLand) {
    const EnergyConfig& energy = *Get<ConfigsProvider>().EnergyConfig;
    const std::string cost = Format("-{0}", energy.LevelPrice), empty = Format("0/{0}", energy.MaxEnergy);
    const auto restartText = [this] {
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == "LevelRestartView/Restart") return button["text"].get<std::string>();
        }
        return std::string();
    };
    Model().CompletedLevels.Add(Start->LevelId);
    Model().EnergyFreeClaimed = false;
    while (Get<EnergyController>().IsEnoughEnergy()) Get<EnergyController>().TryStartLevel();
    Get<MetaStateMachine>().Enter<GalleryState>();
    Driver().Wait(2);
    Get<LevelRestartController>().Show(Start);
    Do("await LevelRestartView/Restart");
    Press("LevelRestartView/Restart");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    Do("press EnergyRestoreItemView/Price");
    int emptyFrames = 0;
    for (int frame = 0; frame < 90; ++frame) {
        if (std::ranges::count(Do("screen")["texts"], Json(empty)) > 0) {
            ++emptyFrames;
            EXPECT_EQ(restartText().find(cost), std::string::npos)
                << "the tag offers a start while the pill counts no heart, frame " << frame;
        }
        Driver().Wait(1 / 30.0);
    }
    EXPECT_GT(emptyFrames, 0) << "the hearts fly a while before the pill counts them";
    EXPECT_NE(restartText().find(cost), std::string::npos) << "once they have landed";
}

/// The way out of a lose panel and the button of the question after it name the same thing: a new start, or the way
/// back to the menu.
struct GiveUpCase {
    const char* Kind;
    bool IsPremium;
    bool IsTimed;
    const char* Term;
};

class GiveUpWordsTest : public LoseTest, public testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUpWordsTest, TheLosePanelsWayOutSaysWhatItsQuestionOffers) {
    const GiveUpCase& kind = GetParam();
    if (kind.IsPremium) {
        Start->LevelId = Configs().GameConfig->Levels.Where(
            [](const std::string& id) { return Get<PremiumLevelsHelper>().IsPremiumLevel(id); })[0];
        Model().Tickets = 2;
    }
    if (kind.IsTimed) Start->GameplayType = LevelGameplayType::TimerMode;
    Play();
    if (kind.IsTimed) {
        RunOutOfTime();
    } else {
        Lose();
    }
    const std::string panel = kind.IsTimed ? "TimerModeTimeoutView" : "NoHeartsView";
    const auto caption = [this](const std::string& name) {
        Driver().Wait(1);
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == name) return button["text"].get<std::string>();
        }
        return screen.dump();
    };
    const std::string word = Localization::Translate(kind.Term);
    EXPECT_EQ(caption(panel + "/GiveUp"), word);
    Press(panel + "/GiveUp");
    EXPECT_EQ(caption("NoHeartsRestartView/Restart"), word);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GiveUpWordsTest,
                         testing::Values(GiveUpCase{"Plain", false, false, "lose.restart"},
                                         GiveUpCase{"Premium", true, false, "restart.home"},
                                         GiveUpCase{"Timed", false, true, "lose.restart"}),
                         [](const auto& info) { return std::string(info.param.Kind); });

}  // namespace
}  // namespace Code

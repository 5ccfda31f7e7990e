#include <gmock/gmock.h>

#include <cmath>
#include <ctime>
#include <set>
#include <utility>

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/wheel_config.h"
#include "engine/core/date_time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "events/achievements/achievements_controller.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/gallery/gallery_row_tutor_state.h"
#include "meta/gallery/gallery_view.h"
#include "meta/popup_state_machine.h"
#include "meta/rewards/achievement_plate_view.h"
#include "play/event_play_test.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "sdks/analytics/economy_events.h"
#include "ui/bars/top_panel_view.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/claim_reward_view_item.h"
#include "ui/windows/popup_window.h"
#include "views/events/wheel/wheel_state.h"
#include "views/events/wheel/wheel_view.h"

using namespace Code;
using testing::ElementsAre;

namespace {

class WheelTest : public EventPlayTest {
protected:
    /// The wheel's reports since last asked.
    std::vector<Json> WheelEvents() {
        std::vector<Json> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == "fortune_wheel") found.push_back(event["params"]);
        }
        return found;
    }

    /// Spins from the gallery, and gives the sector under the pointer once the wheel has settled.
    int Spin() {
        Press("WheelMiniWidget/Wheel");
        EXPECT_TRUE(CanPress("WheelView/Close"));
        Press("WheelView/Spin");
        const auto wheel = Container::Current()->Resolve<WheelState>();
        EXPECT_TRUE(wheel->IsSpinning());
        EXPECT_FALSE(CanPress("WheelView/Close")) << "the wheel cannot be closed while it turns";
        Driver().WaitUntil([this] { return CanPress("ClaimRewardView/Claim"); }, 20);
        PrizePictures.clear();
        const auto view = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<ClaimRewardView>();
        for (const auto& item : view->Self().GetAllInChildren<ClaimRewardViewItem>()) {
            for (const auto& image : item->Self().GetAllInChildren<Image>()) {
                // The card and its lip are the kit's own shapes, not the prize's picture.
                if (!image->Self().ActiveInHierarchy() || !image->Sprite || image->Sprite.Key().starts_with("ui/"))
                    continue;
                PrizePictures.insert(image->Sprite.Key());
            }
        }
        Press("ClaimRewardView/Claim");
        const float angle = std::fmod(wheel->WheelAngle(), WheelState::Circle);
        const float sectors = angle / WheelState::SectorAngle;
        EXPECT_NEAR(sectors, std::round(sectors), 0.001f) << "settled between two sectors";
        DismissPopups();
        return static_cast<int>(std::round(sectors)) % WheelState::Sectors;
    }
    /// The pictures of the last spin's prize, as its window showed it.
    std::set<std::string> PrizePictures;
};

TEST_F(WheelTest, ItsCardAndTheOneBesideItShareTheCarouselsFirstPageWhole) {
    KeepOnly({"wheel"});
    StartAt(18, Wednesday);
    Container::Current()->Resolve<ConfigsProvider>()->GameConfig->IsCardMoveEnabled = false;
    const auto gallery = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GalleryView>();
    const Handle<ITopPanelGalleryView> widgets = gallery->GetWidgetByIndex(0), beside = gallery->GetWidgetByIndex(1);
    ASSERT_TRUE(widgets && beside);
    ASSERT_EQ(widgets->Type(), CardViewType::MiniWidgets);
    gallery->ZoomToCurrentView();
    Do("wait 0.1");

    const float window = Engine::Screen::Width();
    EXPECT_GE(beside->Self().WorldRect().Min.x, widgets->Self().WorldRect().Max().x);
    EXPECT_LE(beside->Self().WorldRect().Max().x, window);
    // Nor does the card after them show a sliver at the edge.
    if (const auto next = gallery->GetWidgetByIndex(2)) EXPECT_GE(next->Self().WorldRect().Min.x, window);
}

// A swipe or a short drag brings the carousel to rest on a page: never on the card beside the wheel's alone, which
// would leave the wheel's card cut at the edge. Back on its page, the wheel's card stands whole and takes its taps.
TEST_F(WheelTest, TheCarouselNeverComesToRestWithTheWheelsCardCut) {
    KeepOnly({"wheel", "tiles_rush"});
    StartAt(18, Wednesday);
    Container::Current()->Resolve<ConfigsProvider>()->GameConfig->IsCardMoveEnabled = false;
    const auto gallery = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GalleryView>();
    const Handle<ITopPanelGalleryView> widgets = gallery->GetWidgetByIndex(0);
    ASSERT_TRUE(widgets && gallery->GetWidgetByIndex(2));
    ASSERT_EQ(widgets->Type(), CardViewType::MiniWidgets);
    gallery->ZoomToCurrentView();
    Do("wait 0.1");

    const float window = Engine::Screen::Width();
    const int y = static_cast<int>(Engine::Screen::Height() - widgets->Self().WorldRect().Center().y);
    const auto drag = [&](float from, float to) {
        Do(Format("drag {0} {1} {2} {1}", static_cast<int>(window * from), y, static_cast<int>(window * to)));
        Do("wait 1.5");
    };
    const auto isWhole = [&] { return widgets->Self().WorldRect().Min.x >= 0; };
    const auto isGone = [&] { return widgets->Self().WorldRect().Max().x <= 0; };
    for (const auto& [from, to] : {std::pair(0.8f, 0.2f), std::pair(0.2f, 0.8f), std::pair(0.55f, 0.4f),
                                   std::pair(0.4f, 0.55f), std::pair(0.3f, 0.7f)}) {
        SCOPED_TRACE(Format("a drag from {0} to {1} of the window", from, to));
        drag(from, to);
        EXPECT_TRUE(isWhole() || isGone());
    }
    ASSERT_TRUE(isWhole());
    Press("WheelMiniWidget/Wheel");
    EXPECT_TRUE(CanPress("WheelView/Close"));
}

// The carousel slides with the grid under it to every other tab and back: the wheel's card, which only the gallery
// shows, stays in the row until the page has gone, so that the cards beside it keep their places all the way.
TEST_F(WheelTest, TheCarouselsCardsKeepTheirPlacesOverTheGridWhileThePageSlides) {
    KeepOnly({"wheel"});
    // In the middle of the calendar's months, so that its tab is there too.
    const DateTime now = DateTime::FromUnix(std::time(nullptr));
    Options.Now = DateTime(now.Year(), now.Month(), 20).Unix() + 12 * 3600;
    Do("prepare 18");
    Relaunch();
    DismissPopups();
    Container::Current()->Resolve<ConfigsProvider>()->GameConfig->IsCardMoveEnabled = false;
    const auto gallery = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GalleryView>();
    ASSERT_TRUE(gallery->GetWidgetByIndex(0) && gallery->GetWidgetByIndex(1));
    ASSERT_EQ(gallery->GetWidgetByIndex(0)->Type(), CardViewType::MiniWidgets);
    gallery->ZoomToCurrentView();
    Do("wait 0.1");
    // Each card's left edge, from the grid's.
    const auto places = [&] {
        std::vector<float> lefts;
        const float grid = gallery->GalleryContent->WorldRect().Min.x;
        for (int i = 0; const auto card = gallery->GetWidgetByIndex(i); ++i)
            lefts.push_back(std::round(card->Self().WorldRect().Min.x - grid));
        return lefts;
    };
    const std::vector<float> atRest = places();
    const auto wheelCards = [&] {
        int found = 0;
        for (int i = 0; const auto card = gallery->GetWidgetByIndex(i); ++i)
            found += card->Type() == CardViewType::MiniWidgets;
        return found;
    };

    for (const std::string tab : {"Calendar", "Stories", "MyWorks", "Rewards"}) {
        for (const bool back : {false, true}) {
            SCOPED_TRACE(back ? "back from " + tab : "to " + tab);
            Press("TabMainButton/" + (back ? std::string("Gallery") : tab));
            const float start = gallery->Self().AnchoredPosition().x;
            bool moved = false;
            // Frame by frame while the page is on the screen.
            for (int frame = 0; frame < 40 && gallery->IsEnabled(); ++frame) {
                moved |= gallery->Self().AnchoredPosition().x != start;
                ASSERT_EQ(places(), atRest) << "frame " << frame;
                Do("wait 0.017");
            }
            EXPECT_TRUE(moved) << "the page slid";
            Do("wait 1");
            // Once the page has gone, the wheel's card has left the carousel; back, it stands there once.
            EXPECT_EQ(wheelCards(), back ? 1 : 0);
        }
    }
    EXPECT_EQ(places(), atRest);

    // Back in mid-slide, the card that never left is neither taken out later nor doubled.
    Press("TabMainButton/Calendar");
    Do("wait 0.15");
    ASSERT_TRUE(gallery->IsEnabled());
    Do("press TabMainButton/Gallery");
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_EQ(wheelCards(), 1) << "frame " << frame;
        ASSERT_EQ(places(), atRest) << "frame " << frame;
        Do("wait 0.017");
    }

    // A level leaves the whole menu at once, with no slide: the card goes with it.
    Press("GalleryView/Play");
    Do("wait 0.1");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_EQ(wheelCards(), 0);
}

TEST_F(WheelTest, NewLevelsFillItAndASpinStopsOnTheSectorThatItPays) {
    KeepOnly({"wheel"});
    StartAt(18, Wednesday);
    // The wheel stands on the carousel's first card, which would otherwise move on to the next by itself.
    Container::Current()->Resolve<ConfigsProvider>()->GameConfig->IsCardMoveEnabled = false;
    const WheelConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->WheelConfig;
    ASSERT_EQ(config.LevelsToSpin, 5);
    WheelEvents();

    Do("advance 6");
    EXPECT_EQ(Model().WheelProgress, 5);
    const auto filled = WheelEvents();
    ASSERT_EQ(filled.size(), 5u) << "a full wheel stays full, and says nothing more";
    EXPECT_EQ(filled.back()["progress"], "5/5");
    EXPECT_EQ(filled.back()["action"], "win_level");

    for (int spin = 0; spin < 3; ++spin) {
        Model().WheelProgress = config.LevelsToSpin;
        const int coins = Model().Coins, tickets = Model().Tickets;
        const List<int> boosters = Model().BoostersAmount;
        const int sector = Spin();
        if (spin < config.StrictRewardsOrder.Count()) EXPECT_EQ(sector, config.StrictRewardsOrder[spin]);

        const auto spun = WheelEvents();
        ASSERT_EQ(spun.size(), 1u);
        const ICurrency& paid = *config.Rewards[sector].Reward;
        EXPECT_EQ(spun[0]["reward"], EconomyEvents::RewardToString(paid)) << "spin " << spin;
        EXPECT_EQ(spun[0]["wheel_number"], spin + 1);
        EXPECT_EQ(spun[0]["progress"], "0/5");
        // The first spins' hints and tickets land as surely as coins.
        if (paid.RewardType() == RewardType::Coins) EXPECT_EQ(Model().Coins, coins + paid.Amount());
        if (paid.RewardType() == RewardType::Ticket) EXPECT_EQ(Model().Tickets, tickets + paid.Amount());
        if (const auto* booster = dynamic_cast<const BoosterCurrency*>(&paid); booster && booster->Data.Count() == 1) {
            const auto type = static_cast<int>(booster->Data[0].BoosterType);
            EXPECT_EQ(Model().BoostersAmount[type], boosters[type] + paid.Amount()) << "spin " << spin;
        }
        // The prize looks as its sector did.
        const Sprite sectorIcon =
            WheelRewardItem::CurrencyIcon(paid.RewardType(), config.Rewards[sector].OverrideCurrencyIcon);
        if (sectorIcon) EXPECT_THAT(PrizePictures, ElementsAre(sectorIcon.Key())) << "spin " << spin;
    }
    EXPECT_EQ(Model().WheelProgress, 0);
    EXPECT_EQ(Model().WheelClaimedAmount, 3);

    // Switched off, it neither counts nor shows; switched on again, it goes on from where it was.
    Container::Current()->Resolve<ConfigsProvider>()->WheelConfig->Enabled = false;
    Do("wait 2");
    EXPECT_FALSE(CanPress("WheelMiniWidget/Wheel"));
    Do("advance 1");
    EXPECT_EQ(Model().WheelProgress, 0);
    Container::Current()->Resolve<ConfigsProvider>()->WheelConfig->Enabled = true;
    Do("advance 1");
    EXPECT_EQ(Model().WheelProgress, 1);
    EXPECT_TRUE(CanPress("WheelMiniWidget/Wheel"));
}

// The wheel's card waits for the menu as Play does: tapped while the gallery's popups wait for the won coins, it opens
// nothing that a popup could then take the screen from in mid-spin; once they are done, the spin gives its prize.
TEST_F(WheelTest, TheWheelTappedWhileTheGallerysPopupsWaitOpensOnlyAfterThem) {
    KeepOnly({"wheel", "tiles_rush"});
    StartAt(60, Wednesday);
    Container::Current()->Resolve<ConfigsProvider>()->GameConfig->IsCardMoveEnabled = false;
    Model().WheelProgress = Container::Current()->Resolve<ConfigsProvider>()->WheelConfig->LevelsToSpin - 1;
    const int coins = Model().Coins;

    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Press("WinScreenButtonsView/Claim", 20);
    Do("wait 0.5");
    ASSERT_TRUE(Container::Current()->Resolve<PopupShower>()->HoldsMenu());
    Press("WheelMiniWidget/Wheel");
    Do("wait 1");
    EXPECT_FALSE(Shows("WheelView")) << "the wheel opened under the popups that wait their turn";
    Driver().WaitUntil([this] { return Shows("TileRushAnimView"); }, 20);
    DismissPopups();

    // The road's popup swept the carousel to its card.
    const auto gallery = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GalleryView>();
    ShowInCarousel(gallery->GetWidgetByIndex(0)->Self());
    Press("WheelMiniWidget/Wheel");
    Press("WheelView/Spin");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/Claim"); }, 20));
    const auto view = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<ClaimRewardView>();
    const auto items = view->Self().GetAllInChildren<ClaimRewardViewItem>();
    ASSERT_FALSE(items.IsEmpty());
    const Ref<ICurrency> prize = items[0]->Reward;
    Press("ClaimRewardView/Claim");
    DismissPopups();
    EXPECT_EQ(Model().WheelClaimedAmount, 1);
    if (prize->RewardType() == RewardType::Coins) EXPECT_GE(Model().Coins, coins + prize->Amount());
}

TEST_F(WheelTest, AWindowThatTakesTheWheelsPlaceInMidSpinLeavesItsPrizeToClaim) {
    KeepOnly({"wheel"});
    StartAt(18, Wednesday);
    Container::Current()->Resolve<ConfigsProvider>()->GameConfig->IsCardMoveEnabled = false;
    WheelConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->WheelConfig;
    config.StrictRewardsOrder = {0, 3};
    Model().WheelProgress = config.LevelsToSpin;
    Model().HasSeenGalleryRowWindow = false;
    const auto coins = Container::Current()->Resolve<CoinsController>();
    const int before = coins->GetCoins();
    const auto wheel = Container::Current()->Resolve<WheelState>();

    Press("WheelMiniWidget/Wheel");
    Press("WheelView/Spin");
    Do("wait 0.5");
    ASSERT_TRUE(wheel->IsSpinning());
    // The first spin pays the first sector's coins.
    ASSERT_EQ(config.Rewards[0].Reward->RewardType(), RewardType::Coins);
    const int prize = config.Rewards[0].Reward->Amount();
    Container::Current()->Resolve<PopupStateMachine>()->Enter<GalleryRowTutorState>(Promise<>::Pending());
    Do("wait 3");
    EXPECT_FALSE(Shows("ClaimRewardView")) << "the prize opened behind the window that took the wheel's place";
    Press("GalleryRowTutorView/Ok");

    Driver().WaitUntil([this] { return Shows("ClaimRewardView"); }, 10);
    ASSERT_TRUE(Shows("ClaimRewardView")) << "the wheel's prize window never came";
    DismissPopups();
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(Model().WheelClaimedAmount, 1);
    EXPECT_EQ(coins->GetCoins(), before + prize);
    EXPECT_EQ(coins->GetShownCoins(), coins->GetCoins()) << "the prize's coins never reached the counter";

    // The wheel opens and spins again.
    Model().WheelProgress = config.LevelsToSpin;
    EXPECT_EQ(Spin(), config.StrictRewardsOrder[1]);
}

// A win's medal plates stand clear of the top bar's settings, hearts and coins, and the wheel and the card's gift under
// the bar take a tap every frame while the plates come in, stand and leave. In the bar's row they stood over its
// counters as the won coins landed there.
TEST_F(WheelTest, AWinsMedalPlatesLeaveTheWheelAndTheCardBesideItInReach) {
    KeepOnly({"wheel"});
    StartAt(18, Wednesday);
    Container::Current()->Resolve<ConfigsProvider>()->GameConfig->IsCardMoveEnabled = false;
    const auto plates =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
    ASSERT_TRUE(plates);
    const auto bar = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<TopPanelView>();
    ASSERT_TRUE(bar);
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        // The plates drop as soon as the won picture and coins are in, ahead of the gallery's popups.
        Do("advance 2");
        Press("GalleryView/Play");
        Do("wait 3");
        Do("solve");
        Do("await WinScreenButtonsView/Claim 20");
        Press("WinScreenButtonsView/Claim");
        int shown = 0;
        for (int frame = 0; frame < 600 && (shown == 0 || !plates->Views().IsEmpty()); ++frame) {
            const float top = static_cast<float>(size.y);
            // One making way for a popup fades under the popup's dim, which takes the taps.
            const auto standing = plates->Views().Where([top](const Handle<AchievementPlateView>& plate) {
                return plate && plate->Self().ActiveInHierarchy() && plate->Self().WorldRect().Min.y < top &&
                       plate->Self().Get<CanvasGroup>()->Alpha > 0 && !plate->IsLifted();
            });
            const bool any = !standing.IsEmpty();
            shown += any;
            // What of a plate shows: one falling in from above the room is cut at its top.
            const Rect room = plates->Self().Find("Room")->WorldRect();
            for (const Handle<AchievementPlateView>& plate : standing) {
                const Rect rect = plate->Self().WorldRect();
                const Rect shown = Rect::Between(glm::max(rect.Min, room.Min), glm::min(rect.Max(), room.Max()));
                if (shown.Width() <= 0 || shown.Height() <= 0) continue;
                for (const Rect& control : bar->ShownControls())
                    ASSERT_FALSE(shown.Overlaps(control)) << "over the bar after " << frame << " frames";
            }
            for (const char* button : {"WheelMiniWidget/Wheel", "DailyStreakProgressBarView/Gift"}) {
                if (any) ASSERT_TRUE(CanPress(button)) << button << " hidden after " << frame << " frames";
            }
            Do("wait 0.0167");
        }
        EXPECT_GT(shown, 30) << "the plates stood beside them";
        DismissPopups();
    }
}

// While the plates hold the menu back for the visit's popup, a tap hurries them away, and the popup follows at once:
// the tap opens nothing of what it touched, and a medal left uncounted waits for the next plates.
TEST_F(WheelTest, ATapWhileTheMedalPlatesHoldTheMenuHurriesThemAway) {
    StartAt(60, Thursday);
    DismissPopups();
    Container::Current()->Resolve<ConfigsProvider>()->GameConfig->IsCardMoveEnabled = false;
    const auto plates =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
    ASSERT_TRUE(plates);
    Screen::SetWindowSize(450, 974);
    Do("wait 0.5");
    // Where the gallery's play button stands, for a tap that would start a level were the menu free.
    const Json before = Do("screen");
    Json play;
    for (const Json& button : before["buttons"]) {
        if (button["name"] == "GalleryView/Play") play = button;
    }
    ASSERT_FALSE(play.is_null()) << before.dump();
    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Press("WinScreenButtonsView/Claim");
    const auto standing = [&plates] {
        return plates->Views()
            .Where([](const Handle<AchievementPlateView>& plate) {
                return plate && plate->Self().ActiveInHierarchy() && plate->Self().WorldRect().Min.y < 974 &&
                       plate->Self().Get<CanvasGroup>()->Alpha > 0 && !plate->IsLifted() &&
                       plate->Self().LocalScale().x >= 0.999f;
            })
            .Count();
    };
    const int made = plates->Views().Count();
    for (int frame = 0; frame < 600 && standing() == 0; ++frame) Do("wait 0.0167");
    ASSERT_GT(made, 1) << "a plate left to come after the first";
    // The chain of popups waits for them by now.
    Do("wait 0.5");
    ASSERT_GE(standing(), 1);
    const auto popups = Container::Current()->Resolve<PopupStateMachine>();
    const auto popupUp = [&popups] { return popups->IsOpen() || PopupWindow::IsAnyOpen(); };
    ASSERT_FALSE(popupUp());
    Do("tap " + std::to_string(play["x"].get<int>()) + " " + std::to_string(play["y"].get<int>()));
    for (int frame = 0; frame < 60 && !popupUp(); ++frame) {
        Do("wait 0.0167");
        ASSERT_EQ(standing(), 0) << "frame " << frame;
    }
    EXPECT_TRUE(popupUp()) << "the visit's popup came at once";
    const Json screen = Do("screen");
    EXPECT_NE(screen["state"], "MainGameState") << "the tap on the play button started no level";
    EXPECT_EQ(screen["substate"], "GalleryState") << "the tap went nowhere";
    EXPECT_FALSE(Container::Current()->Resolve<AchievementsController>()->PendingAchievements.IsEmpty())
        << "the medals not counted in sight wait for the next plates";
}

}  // namespace

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <functional>

#include "content/configs/configs_provider.h"
#include "content/configs/win_rates_config.h"
#include "engine/core/date_time.h"
#include "engine/scene/loop.h"
#include "events/book/book_event.h"
#include "events/book/book_event_progress.h"
#include "events/common/common_event.h"
#include "events/common/common_event_progress.h"
#include "events/events_observer.h"
#include "events/keys/common_keys_event.h"
#include "events/lines/lines_event.h"
#include "events/pass/pass_event.h"
#include "events/timed_event.h"
#include "foundation/injection/container.h"
#include "foundation/prelude.h"
#include "platform/build_settings.h"
#include "platform/consent/consent_form.h"
#include "platform/stand_in.h"
#include "play/event_play_test.h"
#include "play/play_test.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/model/player_model.h"
#include "sdks/consent/user_consent_manager.h"
#include "states/level/win/motivation_controller.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/text_popup_view.h"

namespace Code {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

/// A player in the gallery, who was spared the tutorial levels.
class BackKeyTest : public PlayTest {
protected:
    void SetUp() override {
        Do("wait 3");
        ASSERT_TRUE(Platform::Files::WriteAtomically(
            Platform::StandIn::File("remote_config.json"),
            R"({"active": ["test"], "test": [{"ConfigKey": "GameConfig", "Json": {"TutorialLevels": []}}]})"));
        Do("press Accept");
        Do("wait 5");
        Restart();
        Do("wait 6");
        ASSERT_EQ(Do("screen")["substate"], "GalleryState");
    }

    std::vector<std::string> WindowsAfter(std::string_view command) {
        Do(command);
        Do("wait 0.5");
        return Do("screen")["windows"];
    }
};

TEST_F(BackKeyTest, ItClosesWhatIsInFrontAndOnlyThenAsksToLeave) {
    EXPECT_THAT(WindowsAfter("press TopPanelView/Settings"), Contains("SettingsView"));
    EXPECT_THAT(WindowsAfter("press SettingsView/Language"), Contains("SettingsLanguageView"));
    EXPECT_THAT(WindowsAfter("back"), Not(Contains(testing::AnyOf("SettingsLanguageView", "ExitView"))));
    EXPECT_THAT(WindowsAfter("back"), Not(Contains(testing::AnyOf("SettingsView", "ExitView"))));

    Do("back");
    EXPECT_THAT(WindowsAfter("back"), Contains("ExitView"));
    EXPECT_THAT(WindowsAfter("back"), Not(Contains("ExitView")));
}

TEST_F(BackKeyTest, ItLeavesTheSkinsAsTheirBackButtonDoes) {
    WindowsAfter("press TopPanelView/Settings");
    EXPECT_THAT(WindowsAfter("press SettingsView/Skins"), Contains("SkinShopView"));
    Do("wait 1");
    // The skins lie over the settings, which go next.
    EXPECT_THAT(WindowsAfter("back"),
                AllOf(Contains("SettingsView"), Not(Contains(testing::AnyOf("SkinShopView", "ExitView")))));
    EXPECT_THAT(WindowsAfter("back"), Not(Contains(testing::AnyOf("SettingsView", "ExitView"))));
    EXPECT_THAT(WindowsAfter("back"), Contains("ExitView"));
}

// Where the law asks for the privacy form, the settings open it beside the consent window. The region is asked
// again a day later.
TEST_F(BackKeyTest, ItClosesTheSettingsConsentScreensAndChangesNoAnswer) {
    Restart(24 * 3600);
    Platform::BuildSettings::Set("region", "DE");
    Do("wait 6");
    Do("press ConsentFormView/Save");
    Do("wait 3");
    const std::string purposes = Platform::ConsentForm::PurposeConsents();
    ASSERT_FALSE(purposes.empty());

    const std::pair<const char*, const char*> screens[] = {{"SettingsView/Consent", "GDPRWindowController/Accept"},
                                                           {"SettingsView/Privacy", "ConsentFormView/Accept"}};
    for (const auto& [opener, answer] : screens) {
        SCOPED_TRACE(opener);
        WindowsAfter("press TopPanelView/Settings");
        Do(std::string("press ") + opener);
        Do("wait 0.5");
        ASSERT_TRUE(CanPress(answer));
        EXPECT_THAT(WindowsAfter("back"), AllOf(Contains("SettingsView"), Not(Contains("ExitView"))));
        EXPECT_FALSE(CanPress(answer));
        EXPECT_TRUE(CanPress("SettingsView/Close")) << "the settings take touches again";
        EXPECT_THAT(WindowsAfter("back"), Not(Contains(testing::AnyOf("SettingsView", "ExitView"))));
    }
    EXPECT_TRUE(UserConsentManager::Instance().GdprConsent());
    EXPECT_EQ(Platform::ConsentForm::PurposeConsents(), purposes);
}

TEST_F(BackKeyTest, TheGameQuitsASecondAfterLeavingIsConfirmed) {
    WindowsAfter("back");
    Do("press ExitView/Confirm");
    EXPECT_THAT(WindowsAfter("back"), Contains("ExitView"));
    EXPECT_FALSE(Loop::IsQuitRequested());
    Loop::Run(0.6f);
    EXPECT_TRUE(Loop::IsQuitRequested());
    EXPECT_FALSE(Driver().Finished);
    Do("wait 0.1");
    EXPECT_TRUE(Driver().Finished) << "and a driven session ends as the game's loop does";
}

/// A player well into the game, with a few windows that can come in front of the menu.
class BackKeyWindowTest : public EventPlayTest {
protected:
    /// What opens a window, the button that shows it is ready, and the windows that each back press must close.
    struct Case {
        const char* Name;
        std::function<void()> Open;
        std::string Ready;
        std::vector<std::string> Closes;
    };

    std::vector<std::string> WindowsAfterPress(std::string_view command) {
        Do(command);
        Do("wait 1");
        return Do("screen")["windows"];
    }

    std::vector<std::string> WindowsAfterBack() { return WindowsAfterPress("back"); }

    /// Each press takes one window away and never asks to leave; then the bare tab asks, and only once.
    void Check(const std::vector<Case>& cases) {
        for (const Case& window : cases) {
            SCOPED_TRACE(window.Name);
            window.Open();
            for (double waited = 0; waited < 15 && !CanPress(window.Ready); waited += 0.25) Driver().Wait(0.25);
            ASSERT_TRUE(CanPress(window.Ready)) << Do("screen").dump();
            Do("wait 0.5");
            for (size_t i = 0; i < window.Closes.size(); ++i) {
                const std::vector<std::string> windows = WindowsAfterBack();
                EXPECT_THAT(windows, Not(Contains(testing::AnyOf(window.Closes[i], "ExitView"))));
                // What lies under it is still there.
                if (i + 1 < window.Closes.size()) EXPECT_THAT(windows, Contains(window.Closes[i + 1]));
            }
            EXPECT_THAT(WindowsAfterBack(), Contains("ExitView"));
            EXPECT_THAT(WindowsAfterBack(), Not(Contains("ExitView")));
        }
    }
};

TEST_F(BackKeyWindowTest, TheWheelTheTilesRushReplaysAndExplanationsCloseOneWindowAPress) {
    KeepOnly({"wheel", "tiles_rush"});
    StartAt(19, Wednesday);
    DismissPopups();
    Check({
        {"the wheel", [&] { Press("WheelMiniWidget/Wheel"); }, "WheelView/Close", {"WheelView"}},
        {"the tiles rush's road",
         [&] { OpenCard("TileRushCardView"); },
         "TilesRushMainView/Close",
         {"TilesRushMainView"}},
        {"its rules over it",
         [&] {
             OpenCard("TileRushCardView");
             Press("TilesRushMainView/Info");
         },
         "EventInfoView/Continue",
         {"EventInfoView", "TilesRushMainView"}},
        {"a won picture's replay",
         [&] {
             Press("TabMainButton/MyWorks");
             Press("GalleryItemView/WonCard");
         },
         "LevelRestartView/Restart",
         {"LevelRestartView"}},
        {"a won story's replay",
         [&] {
             for (const char* story : {"seaside", "winter", "night_camp", "garden"})
                 Model().CompletedStories.Add(story);
             Press("TabMainButton/Stories");
             Press("BadgesButtonView/Stories");
             Press("StoriesViewItem/Story");
         },
         "StoriesRestartView/Restart",
         {"StoriesRestartView"}},
        {"an achievement's explanation",
         [&] {
             Press("TabMainButton/Rewards");
             Press("AchievementItemView/Info");
         },
         "AchievementsInfoView/Ok",
         {"AchievementsInfoView"}},
    });
}

// A gift's bubble or a tip that stands over a tab goes on the back key, as a tap beside it would take it, before the
// tab asks whether to leave: the question never opens over it.
TEST_F(BackKeyWindowTest, ABubbleOrATipGoesBeforeTheQuestion) {
    const DateTime now = DateTime::FromUnix(std::time(nullptr));
    Options.Now = DateTime(now.Year(), now.Month(), 20).Unix() + 12 * 3600;
    Do("prepare 20");
    Relaunch();
    DismissPopups();
    Press("TabMainButton/Calendar");
    Do("wait 1");
    const auto stands = [this](std::string_view opener) {
        if (opener.starts_with("Calendar")) {
            return Node::World().GetAllInChildren<CalendarGiftInfoView>().Any(
                [](const Handle<CalendarGiftInfoView>& bubble) {
                    return bubble->Self().ActiveInHierarchy() && bubble->Opened;
                });
        }
        const std::string goal = Do("screen")["texts"].dump();
        return goal.find("31") != std::string::npos && goal.find("cup") != std::string::npos;
    };
    for (const char* opener : {"CalendarRewardsProgressView/Gift1", "TopCalendarView/Cup"}) {
        SCOPED_TRACE(opener);
        Press(opener);
        Do("wait 0.5");
        ASSERT_TRUE(stands(opener));
        EXPECT_THAT(WindowsAfterBack(), Not(Contains("ExitView")));
        EXPECT_FALSE(stands(opener));
    }
    EXPECT_THAT(WindowsAfterBack(), Contains("ExitView"));
}

TEST_F(BackKeyWindowTest, AnEventsExplanationGoesBeforeItsWindow) {
    KeepOnly({"golden_meadow", "book_sea_chains"});
    StartAt(60, Tuesday);
    DismissPopups();
    Check({
        {"the pass",
         [&] { OpenCard("golden_meadow"); },
         "EventInfoView/Continue",
         {"EventInfoView", "PassEventMainView"}},
        {"the book",
         [&] { OpenCard("book_sea_chains"); },
         "EventInfoView/Continue",
         {"EventInfoView", "BookEventMainView"}},
    });
}

TEST_F(BackKeyWindowTest, AKeysLevelsCardAndAShortLockGoBeforeTheirWindow) {
    KeepOnly({"safari_secrets"});
    StartAt(30, Thursday);
    Press("EventPopupView/Play");
    DismissPopups();
    const auto keys = Container::Current()->Resolve<EventsObserver>()->Running<CommonKeysEvent>().GetOr(0);
    ASSERT_TRUE(keys);
    keys->SetLevelKeys(keys->LevelIds()[0], 1);
    Do("back");
    DismissPopups();
    Check({
        {"a won level's card",
         [&] {
             OpenCard("safari_secrets");
             Press("WonCard");
         },
         "CommonKeysLevelInfoView/Replay",
         {"CommonKeysLevelInfoView", "CommonKeysEventMainView"}},
        {"a lock that lacks keys",
         [&] {
             OpenCard("safari_secrets");
             Press("Keys");
             Do("wait 1.5");
             Press("Unlock");
         },
         "CommonKeysInfoNoKeysView/Ok",
         {"CommonKeysInfoNoKeysView", "CommonKeysEventMainView"}},
    });
}

/// The running event of that kind.
template <class Kind>
Ref<Kind> Live() {
    return Container::Current()->Resolve<EventsObserver>()->Running<Kind>().GetOr(0);
}

/// An event that ends owing its player, and the end popup that pays it.
struct EndPopupCase {
    const char* RemoteId;
    int Levels;
    /// Days after a Monday.
    int Start;
    std::function<void()> LeaveOwing;
    double Away;
    std::string Popup;
    /// It does not take the back key: it waits for its button.
    bool Waits = false;
};

class EndPopupBackKeyTest : public BackKeyWindowTest, public testing::WithParamInterface<EndPopupCase> {};

// An event that ended owing its player ends on a popup with no cross. The back key does there what its one way on
// does: it claims, as the Claim does, once, the goods landing as from a tap, and the event goes completed; the
// tournament's end takes it as its Ok. The pass's end alone waits for its Claim.
TEST_P(EndPopupBackKeyTest, TakesItAsItsOneWayOn) {
    const EndPopupCase& test = GetParam();
    KeepOnly({test.RemoteId});
    StartAt(test.Levels, static_cast<Day>(test.Start));
    DismissPopups();
    const auto event = Running<TimedEvent>();
    ASSERT_TRUE(event);
    const std::string id = event->Model()->id;
    test.LeaveOwing();
    Do(Format("skip {0}", test.Away));
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress(test.Popup); }, 10)) << Do("screen").dump();
    Do("wait 0.5");
    const int paid = Model().Coins;

    Do("back");
    Do("wait 1");
    EXPECT_FALSE(Shows("ExitView")) << "the gallery under it does not hear the key";
    if (test.Waits) {
        EXPECT_TRUE(CanPress(test.Popup)) << "it waits for its button";
        Press(test.Popup);
    } else {
        EXPECT_FALSE(Shows(test.Popup.substr(0, test.Popup.find('/'))));
    }
    DismissPopups();
    EXPECT_FALSE(Running<TimedEvent>());
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(id), 1);
    EXPECT_EQ(Model().Coins, paid);
    EXPECT_EQ(Container::Current()->Resolve<CoinsController>()->GetShownCoins(), paid) << "the goods landed";
    EXPECT_EQ(Substate(), "GalleryState");
    Relaunch();
    DismissPopups();
    EXPECT_EQ(Model().Coins, paid) << "paid once";
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(id), 1);
}

constexpr int OneDay = 86400;

INSTANTIATE_TEST_SUITE_P(
    Kinds, EndPopupBackKeyTest,
    testing::Values(EndPopupCase{"coral_reef", 10, 1,
                                 [] {
                                     const auto event = Live<CommonEvent>();
                                     for (int i = 0; i < event->Data->MediumCompleteLevels; ++i)
                                         event->Progress()->CompletedLevels.Add(event->LevelIds()[i]);
                                 },
                                 2 * OneDay, "EventClaimRewardsView/Claim"},
                    EndPopupCase{"safari_secrets", 30, 3,
                                 [] {
                                     const auto event = Live<CommonKeysEvent>();
                                     for (int i = 0; i < 4; ++i) event->SetLevelKeys(event->LevelIds()[i], 3);
                                 },
                                 2 * OneDay, "EventClaimRewardsView/Claim"},
                    EndPopupCase{"book_sea_chains", 22, 0, [] { Live<BookEvent>()->Progress()->PagesCompleted = 1; },
                                 2.5 * OneDay + 600, "EventClaimRewardsView/Claim"},
                    EndPopupCase{"tangle_trail", 46, 4,
                                 [] {
                                     const auto event = Live<LinesEvent>();
                                     for (int level = 0; level < event->Data->Stages[0].Levels.Count(); ++level)
                                         event->CompleteLevel(event->GetCurrentLevelId());
                                 },
                                 2 * OneDay, "EventClaimRewardsView/Claim"},
                    EndPopupCase{"golden_meadow", 45, 2,
                                 [] {
                                     const auto pass = Live<PassEvent>();
                                     pass->AddPoints(pass->Threshold(pass->Data->Stages.Count() - 1), "");
                                 },
                                 3 * OneDay, "PassEventPopupView/Claim", true},
                    EndPopupCase{"weekend_cup", 35, 6, [] {}, OneDay / 2.0, "TournamentEventPopupView/Ok"}),
    [](const testing::TestParamInfo<EndPopupCase>& info) { return std::string(info.param.RemoteId); });

// A hard level opens with a word of encouragement a moment after it starts; leaving before that moment, or while
// the word stands, takes it away with the level rather than leaving it over the gallery.
TEST_F(BackKeyWindowTest, ALevelIsLeftByTheBackKeyWhileItsBoardIsStillComingIn) {
    KeepOnly({});
    StartAt(30, Monday);
    DismissPopups();
    WinRatesConfig& rates = *Container::Current()->Resolve<ConfigsProvider>()->WinRatesConfig;
    rates.StartMotivationEnabled = true;
    rates.LevelsWinRates = {};
    rates.NonWinRateMedian = 1e9f;
    for (const double leaveAfter : {0.0, 0.05, 0.2, 1.0}) {
        SCOPED_TRACE(testing::Message() << "leaving after " << leaveAfter << " s");
        Press("GalleryView/Play");
        for (int frame = 0; frame < 120 && Substate() != "GameplayStartState"; ++frame) Driver().RunFrames(1);
        ASSERT_EQ(Substate(), "GameplayStartState");
        if (leaveAfter > 0) Driver().Wait(leaveAfter);
        if (leaveAfter >= 1) EXPECT_TRUE(TextPopupView::IsAnyVisible()) << "the level opened with its word";
        Do("back");
        Do("wait 1.5");
        EXPECT_EQ(Do("screen")["state"], "MetaGameState");
        EXPECT_FALSE(TextPopupView::IsAnyVisible()) << "the word stands over the gallery";
        Do("wait 4");
        DismissPopups();
    }
}

// The last win's clean-up closes any bubble of praise; coming just as the next hard level opens, it calls off that
// level's word of encouragement still to come, and the level begins without it rather than waiting for it for ever.
TEST_F(BackKeyWindowTest, AHardLevelBeginsWhenItsWordOfEncouragementIsCalledOffBeforeItCame) {
    KeepOnly({});
    StartAt(30, Monday);
    DismissPopups();
    WinRatesConfig& rates = *Container::Current()->Resolve<ConfigsProvider>()->WinRatesConfig;
    rates.StartMotivationEnabled = true;
    rates.LevelsWinRates = {};
    rates.NonWinRateMedian = 1e9f;
    Press("GalleryView/Play");
    for (int frame = 0; frame < 120 && Substate() != "GameplayStartState"; ++frame) Driver().RunFrames(1);
    ASSERT_EQ(Substate(), "GameplayStartState");
    Container::Current()->Resolve<MotivationController>()->CloseMotivation();
    Driver().WaitUntil([this] { return Substate() == "GameplayState"; }, 6);
    EXPECT_EQ(Substate(), "GameplayState") << "the level waits for a word that will never come";
    EXPECT_FALSE(TextPopupView::IsAnyVisible());
}

// A booster's button tapped while a hard level still opens, its word of encouragement standing over the whole board,
// is not lost: the word gives way at once, the board comes in, and the booster is taken up as play begins.
TEST_F(BackKeyWindowTest, ABoosterTappedWhileALevelOpensIsTakenUpAsPlayBegins) {
    KeepOnly({});
    StartAt(30, Monday);
    DismissPopups();
    WinRatesConfig& rates = *Container::Current()->Resolve<ConfigsProvider>()->WinRatesConfig;
    rates.StartMotivationEnabled = true;
    rates.LevelsWinRates = {};
    rates.NonWinRateMedian = 1e9f;
    Press("GalleryView/Play");
    for (int frame = 0; frame < 120 && Substate() != "GameplayStartState"; ++frame) Driver().RunFrames(1);
    Driver().Wait(1);
    ASSERT_TRUE(TextPopupView::IsAnyVisible()) << "the level opened with its word";
    const auto hints = [this] {
        const auto screen = Do("screen");
        for (const auto& button : screen["buttons"]) {
            if (button["name"] == "BoosterButtonView/Hint") return button["text"].get<std::string>();
        }
        return std::string("no hint button");
    };
    const std::string before = hints();
    Press("BoosterButtonView/Hint");
    Do("wait 0.5");
    EXPECT_FALSE(TextPopupView::IsAnyVisible()) << "the word gave way";
    Driver().WaitUntil([this] { return Substate() == "GameplayState"; }, 4);
    Do("wait 1");
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_NE(hints(), before) << "the hint was spent once play began";
}

// A skin too dear for the player opens the bank over the skins, which lie over a level's settings.
TEST_F(BackKeyWindowTest, ABankOverTheSkinsInALevelClosesFirstAndLeavesNothingOpen) {
    KeepOnly({});
    StartAt(30, Monday);
    DismissPopups();
    Model().Coins = 0;
    Press("GalleryView/Play");
    Do("wait 3");
    ASSERT_EQ(Substate(), "GameplayState");
    Press("InGameOverlayTopPanelView/Settings");
    Press("SettingsView/Skins");
    Do("wait 1");
    const auto openBank = [this] {
        const Json buttons = Do("screen")["buttons"];
        for (const Json& button : buttons) {
            const std::string text = button["text"];
            if (button["name"] != "SkinPurchaseButtonView/Buy" || text.empty() || !std::isdigit(text[0])) continue;
            return WindowsAfterPress("tap " + std::to_string(button["x"].get<int>()) + " " +
                                     std::to_string(button["y"].get<int>()));
        }
        return std::vector<std::string>{};
    };

    ASSERT_THAT(openBank(), Contains("BankView"));
    EXPECT_THAT(WindowsAfterBack(), AllOf(Contains("SkinShopView"), Not(Contains("BankView"))));
    ASSERT_THAT(openBank(), Contains("BankView"));
    EXPECT_THAT(WindowsAfterPress("press BankView/Close"), AllOf(Contains("SkinShopView"), Not(Contains("BankView"))));

    EXPECT_THAT(WindowsAfterBack(), AllOf(Contains("SettingsView"), Not(Contains("SkinShopView"))));
    EXPECT_THAT(WindowsAfterBack(), Not(Contains(testing::AnyOf("SettingsView", "BankView"))));
    EXPECT_EQ(Substate(), "GameplayState");
}

// A popup's dim takes every touch outside the popup, out to the window's very edges: the bottom bar behind it, which
// runs on past the window, takes none of them.
TEST_F(BackKeyTest, APopupsDimTakesATapOnTheWindowsEdgeOverTheBottomBar) {
    for (const char* tab : {"TabMainButton/Stories", "TabMainButton/MyWorks", "TabMainButton/Rewards"}) {
        SCOPED_TRACE(tab);
        const float x = PointOf(tab).x;
        ASSERT_THAT(WindowsAfter("press TopPanelView/Settings"), Contains("SettingsView"));
        Driver().Tap({x, 0});
        Do("wait 1");
        EXPECT_EQ(Substate(), "GalleryState") << "a tab took the tap through the dim";
        Try("press SettingsView/Close");
        Do("wait 1");
    }
}

}  // namespace

}  // namespace Code

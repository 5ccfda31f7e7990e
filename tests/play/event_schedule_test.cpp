#include <gmock/gmock.h>

#include "content/configs/booster_type.h"
#include "content/configs/combined_events_list.h"
#include "content/configs/configs_provider.h"
#include "content/configs/events_config.h"
#include "content/configs/game_config.h"
#include "engine/assets/asset_system.h"
#include "events/common/common_event.h"
#include "events/digging/digging_event.h"
#include "events/event_info.h"
#include "events/events_observer.h"
#include "events/events_utils.h"
#include "events/lava/lava_event_controller.h"
#include "events/schedule/event_data.h"
#include "foundation/injection/container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "play/event_play_test.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "scripted/conditions/levels_completed.h"
#include "sdks/analytics/feature_events.h"
#include "ui/popups/popup_shower.h"

using namespace Code;

namespace {

class EventScheduleTest : public EventPlayTest {
protected:
    template <class T>
    static T& Get() {
        return *Container::Current()->Resolve<T>();
    }
    static EventData& Reef() { return *Get<ConfigsProvider>().EventsConfig->Events.First(); }
    static Ref<CommonEvent> RunningEvent() { return Get<EventsObserver>().Running<CommonEvent>().GetOr(0); }
};

TEST_F(EventScheduleTest, NothingRunsBeforeTheTenthLevel) {
    StartAt(9, Monday);
    EXPECT_TRUE(Get<EventsObserver>().Running<TimedEvent>().IsEmpty());
    ++Model().NonRestartCompleteCount;
    Do("wait 4");
    EXPECT_TRUE(RunningEvent());
}

// The lanes of events, and the leagues all week beside them; coin prices, collections and offers run beside them too.
TEST_F(EventScheduleTest, KindsUnlockOneByOneAndFromTheSixtiethTwoOrThreeRunAtATimeAndAllWithinTwoWeeks) {
    StartAt(60, Monday);
    DismissPopups();
    const EventsConfig& config = *Get<ConfigsProvider>().EventsConfig;
    List<Ref<EventData>> lanes;
    for (const auto* list : {&config.Events, &config.Events2, &config.Events3, &config.Events4, &config.Events5}) {
        lanes.AddRange(
            list->Where([](const auto& record) { return record->EventType != EventDataType::PremiumPricedEvent; }));
    }
    List<Ref<EventData>> kinds = lanes;
    kinds.AddRange(config.Events6);
    Dictionary<EventDataType, int> firstLevels;
    for (const Ref<EventData>& record : kinds) {
        const int level = LevelsCompletedConditions::RequiredCount(record->Conditions.GetOr(0));
        if (!firstLevels.ContainsKey(record->EventType) || level < firstLevels.At(record->EventType))
            firstLevels.Set(record->EventType, level);
    }
    const List<int> levels = firstLevels.Values();
    HashSet<int> distinct;
    distinct.AddRange(levels);
    EXPECT_EQ(distinct.Count(), levels.Count()) << "one kind at a time";
    EXPECT_EQ(*std::ranges::min_element(levels), 10);
    EXPECT_EQ(*std::ranges::max_element(levels), 42);

    // The player comes back to the gallery now and then, and takes what the ended events still owe.
    HashSet<EventDataType> seen;
    for (int hour = 0; hour < 14 * 24; hour += 6) {
        int running = 0;
        for (const Ref<EventData>& record : kinds) {
            const auto entry = Get<EventsObserver>().Events().FindOr(
                [&](const auto& event) { return event->RemoteID == record->EventRefKey; });
            const bool active = entry && entry->Status == RuntimeEventStatus::Active;
            if (record->EventType == EventDataType::LeaguesEvent) EXPECT_TRUE(active) << "leagues at hour " << hour;
            if (!active) continue;
            running += lanes.Contains(record);
            seen.Add(record->EventType);
        }
        EXPECT_TRUE(running == 2 || running == 3) << running << " at hour " << hour;
        Do("skip " + std::to_string(6 * 3600));
        Do("wait 1.5");
        DismissPopups();
        Try("press TabMainButton/Stories");
        Do("wait 1");
        Try("press TabMainButton/Gallery");
        DismissPopups();
        // Some kinds show their window once more as they end, and ask before they let the player go to the tab.
        for (int tries = 0; tries < 3 && Do("screen")["substate"] != "GalleryState"; ++tries) {
            Do("back");
            Do("wait 0.8");
            Try("press Leave");
            DismissPopups();
            Try("press TabMainButton/Gallery");
            DismissPopups();
        }
        ASSERT_EQ(Do("screen")["substate"], "GalleryState") << Do("screen")["windows"].dump() << " at hour " << hour;
    }
    EXPECT_EQ(seen.Count(), firstLevels.Count());
}

// A visit to the gallery greets the player with one popup, however many events and offers ask to be shown: at the
// first gallery of a launch, and at the one that a won level comes back to.
TEST_F(EventScheduleTest, AVisitToTheGalleryShowsOneOfThePopupsThatAsk) {
    StartAt(30, Monday);
    auto& queue = Get<PopupShower>();
    // The popups that the visit shows: those whose last show is its moment.
    const auto shown = [this] {
        int latest = 0, count = 0;
        for (const auto& [id, time] : Model().PopupLastShownTimes) latest = std::max(latest, time);
        for (const auto& [id, time] : Model().PopupLastShownTimes) count += time == latest;
        return count;
    };
    for (const char* visit : {"the launch", "the return from a level"}) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(Driver().WaitUntil([&] { return queue.ShowingPopups; }, 10));
        EXPECT_GT(queue.PopupsOnThisTrigger().Count(), 1) << "several ask";
        EXPECT_EQ(shown(), 1);
        DismissPopups();
        // The leagues open on their own table the first time; the level is played from the gallery.
        if (Do("screen")["substate"] != "GalleryState") {
            Press("TabMainButton/Gallery");
            DismissPopups();
        }
        Press("GalleryView/Play");
        WinAndReturn();
    }
}

TEST_F(EventScheduleTest, AnEventWhoseDownloadSizeCannotBeToldAsksAgainAndRuns) {
    KeepOnly({"coral_reef"});
    StartAt(9, Monday);
    int queries = 0;
    AssetSystem::SetDownloadSizeOverride([&queries](const List<std::string>& keys) -> std::int64_t {
        if (keys.Contains("CommonCoralReef") && ++queries == 1) throw std::runtime_error("The size query failed");
        return 0;
    });
    ++Model().NonRestartCompleteCount;
    Do("wait 8");

    EXPECT_EQ(queries, 2);
    EXPECT_TRUE(RunningEvent());
    EXPECT_THAT(Do("errors")["errors"].dump(), testing::HasSubstr("The size query failed"));
}

TEST_F(EventScheduleTest, ARecordPatchedToAnotherAssetRunsThatAssetNextTime) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    Reef().GameEventId = "CommonSugarSprint";
    Do("skip " + std::to_string(7 * SecondsPerDay));
    Do("wait 6");
    EXPECT_EQ(RunningEvent()->Data->id, "CommonSugarSprint");
    EXPECT_EQ(Model().RemoteEventStartCounts.At("coral_reef"), 2);
}

// A new run of a weekly event plays its levels afresh, also those its asset lists beyond the ones it counts, which a
// patch may count again: none is left marked as restarted from the run before.
TEST_F(EventScheduleTest, ANewRunStartsEveryListedLevelAfresh) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    CommonEventData& data = *RunningEvent()->Data;
    ASSERT_GT(data.EventLevels.Count(), 4);
    data.LevelsUsed = 4;
    const std::string counted = data.EventLevels[1].Level, beyond = data.EventLevels.Last().Level;
    Model().LevelsBeingRestarted.Add(counted);
    Model().LevelsBeingRestarted.Add(beyond);
    Do("skip " + std::to_string(7 * SecondsPerDay));
    Do("wait 6");
    ASSERT_EQ(Model().RemoteEventStartCounts.At("coral_reef"), 2);
    EXPECT_FALSE(Model().LevelsBeingRestarted.Contains(counted));
    EXPECT_FALSE(Model().LevelsBeingRestarted.Contains(beyond));
}

TEST_F(EventScheduleTest, ARunGoesOnInARecordFromTheCloudThatLacksIt) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    ASSERT_TRUE(Shows("EventPopupView"));
    Model().Events.Clear();
    Model().CommonEventProgress.Clear();
    Get<EventsObserver>().RefreshEventsAfterRemoteSave();
    Do("wait 2");

    EXPECT_FALSE(Shows("EventPopupView"));
    EXPECT_FALSE(Get<PopupShower>().ShowingPopups);
    EXPECT_EQ(Model().Events.At("coral_reef")->Status, EventStatus::Active);
    EXPECT_EQ(Model().RemoteEventStartCounts.At("coral_reef"), 1);
    EXPECT_TRUE(RunningEvent()->HasProgress());
}

TEST_F(EventScheduleTest, AnalyticsNameTheEventsThatRunOnceTheyHaveLoadedAndForgetThemAsTheyEnd) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    EXPECT_EQ(Get<EventsObserver>().ActiveEventsString, "CCR");

    RunningEvent()->AskedToBeDisabled = true;
    Do("wait 2");
    EXPECT_FALSE(RunningEvent());
    EXPECT_EQ(Get<EventsObserver>().ActiveEventsString, "");
}

TEST_F(EventScheduleTest, AnalyticsKnowAnEventByItsAssetsNameAndCountItsRunsByItsId) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    // The asset stays in memory, and so names an id of its own in the next week's run too.
    RunningEvent()->Data->id = "reef";
    Model().CompletedGameEventIds.Set("reef", 2);
    Do("skip " + std::to_string(7 * SecondsPerDay));
    Do("wait 6");

    const CommonEventAnalyticsData data = RunningEvent()->GetCommonAnalyticsData();
    EXPECT_EQ(data.EventName, "CommonCoralReef");
    EXPECT_EQ(data.EventNum, 3);
    EXPECT_EQ(Get<EventsObserver>().ActiveEventsString, "CCR");
}

// Of the events that begin together, the one that ends soonest is told of first: on a Wednesday the midweek events,
// which end that night, come before the pass of two days, and the week's leagues come last.
TEST_F(EventScheduleTest, TheStartWindowsComeInTheOrderTheirEventsEnd) {
    StartAt(30, Wednesday);
    auto& queue = Get<PopupShower>();
    ASSERT_TRUE(Driver().WaitUntil([&] { return queue.ShowingPopups; }, 10));
    List<std::string> starts;
    for (const PopupData& popup : queue.PopupsOnThisTrigger()) {
        if (popup.Type == PopupViewType::GameEventStart) starts.Add(popup.StringID);
    }
    ASSERT_GE(starts.Count(), 3) << "several events begin";
    const std::string& first = starts[0];
    EXPECT_TRUE(first.ends_with("coral_reef") || first.find("book_") != std::string::npos) << first;
    EXPECT_TRUE(starts[starts.Count() - 1].ends_with("weekly_leagues")) << starts[starts.Count() - 1];
}

// The lava run on offer ends with the day's restore, which its card counts down to, so on a Monday well into the game
// its invitation comes before the events that run for days.
TEST_F(EventScheduleTest, TheLavaRunsInvitationEndsWithTheDayAndComesFirst) {
    StartAt(60, Monday);
    auto& queue = Get<PopupShower>();
    ASSERT_TRUE(Driver().WaitUntil([&] { return queue.ShowingPopups; }, 10));
    List<std::string> starts;
    for (const PopupData& popup : queue.PopupsOnThisTrigger()) {
        if (popup.Type == PopupViewType::GameEventStart) starts.Add(popup.StringID);
    }
    ASSERT_GE(starts.Count(), 2) << "the lava run and the week's events begin";
    EXPECT_EQ(starts[0], LavaEventController::PopupId);
}

// An event that a player first reaches in the last hours of its run is announced as a new one all the same: its start
// window, or its own window where that opens by itself, comes on the next gallery visit.
TEST_F(EventScheduleTest, AnEventReachedInItsLastHoursIsStillAnnounced) {
    struct Case {
        const char* RemoteId;
        int Levels;
        Day LastDay;
        const char* Window;
    };
    // Each runs to its last day's last minute: at half past eight it has three and a half hours left.
    for (const Case c : {Case{"coral_reef", 10, Wednesday, "EventPopupView"},
                         Case{"pirate_cove", 26, Sunday, "DiggingEventMainView"}}) {
        SCOPED_TRACE(c.RemoteId);
        KeepOnly({c.RemoteId});
        StartAt(c.Levels - 1, c.LastDay);
        DismissPopups();
        Do("skip " + std::to_string(8 * 3600 + 1800));
        ++Model().NonRestartCompleteCount;
        Do("wait 4");
        ASSERT_TRUE(Running<TimedEvent>());
        // A window that opens by itself may stand there already.
        Try("press TabMainButton/Stories");
        Do("wait 1");
        Try("press TabMainButton/Gallery");
        Do("wait 3");
        EXPECT_TRUE(Shows(c.Window));
        Quit();
    }
}

// A Monday after a weekend of play: the cup's result and the cove's last look open the day, and of the events that
// begin, one window comes between two levels, none at the launch behind the cove.
TEST_F(EventScheduleTest, AMondaysEventWindowsComeOneBetweenTwoLevels) {
    StartAt(50, Saturday);
    DismissPopups();
    Try("press TopPanelView/Back");
    DismissPopups();
    ASSERT_GT(Running<DiggingEvent>()->Progress()->PickaxesCount, 0);
    // Monday at nine.
    Relaunch(45 * 3600, 0);

    // The windows that open in a visit, each taken its free way out; an event window is left for the gallery.
    const HashSet<std::string> eventWindows{"PassEventPopupView", "BookEventPopupView",      "EventPopupView",
                                            "LavaEventPopupView", "LeaguesEventPopupView",   "DiggingEventMainView",
                                            "TilesRushPopupView", "CommonKeysEventPopupView"};
    const auto visit = [&] {
        List<std::string> opened;
        HashSet<std::string> before;
        for (int round = 0, quiet = 0; round < 80 && quiet < 6; ++round) {
            Do("wait 0.5");
            const Json screen = Do("screen");
            HashSet<std::string> now;
            for (const Json& window : screen["windows"]) now.Add(window.get<std::string>());
            for (const std::string& window : now) {
                if (!before.Contains(window) && eventWindows.Contains(window)) opened.Add(window);
            }
            before = now;
            if (Try("press DiggingEventLastExitView/Leave")["ok"] || Try("press EventInfoView/Continue")["ok"])
                continue;
            const Json& buttons = screen["buttons"];
            const auto way = std::ranges::find_if(buttons, [](const Json& button) {
                const std::string name = button["name"];
                return name.ends_with("/Close") || name.ends_with("/Ok") || name.ends_with("/Claim") ||
                       name.ends_with("/Later") || name.ends_with("/TapToContinue") || name.ends_with("/Collect");
            });
            if (way != buttons.end()) {
                Do(Format("tap {0} {1}", (*way)["x"].get<int>(), (*way)["y"].get<int>()));
                quiet = 0;
            } else if (screen["substate"] != "GalleryState") {
                Do("back");
                quiet = 0;
            } else {
                quiet += !MetaGameInputBlocker::IsInputBlocked();
            }
        }
        EXPECT_EQ(Do("screen")["substate"], "GalleryState");
        return opened;
    };

    const List<std::string> atLaunch = visit();
    EXPECT_EQ(atLaunch, List<std::string>{"DiggingEventMainView"}) << "the cove's last look, and nothing after it";
    int windows = 0;
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        Press("GalleryView/Play");
        WinAndReturn();
        const List<std::string> opened = visit();
        EXPECT_LE(opened.Count(), 1);
        windows += opened.Count();
    }
    EXPECT_GE(windows, 2) << "what began is told of";
}

TEST_F(EventScheduleTest, MergedRewardsPayOnlyTheChosenOptionOfABooster) {
    StartAt(10, Sunday);
    const auto choice = New<BoosterCurrency>(BoosterType::Hint, 2);
    choice->Data.Add({BoosterType::Hammer, 5});
    List<Ref<ICurrency>> merged;
    EventsUtils::CombineRewards(merged,
                                {New<Coins>(50), choice, New<Ticket>(0), New<BadgeReward>("a", BadgeTier::Tier3),
                                 New<Coins>(30), New<BadgeReward>("a"), New<BoosterCurrency>(BoosterType::Hint, 1)},
                                Get<CurrencyProcessor>());

    ASSERT_EQ(merged.Select([](const auto& reward) { return reward->Amount(); }), (List<int>{80, 3, 1}));
    EXPECT_EQ(merged.Last().As<BadgeReward>()->Tier, BadgeTier::Tier3);
}

// The cove opens by itself at the first launch of its weekend and takes the event window of that stretch of play; the
// cup, begun the same weekend, is announced at the return from the next level rather than lost behind it.
TEST_F(EventScheduleTest, TheCupBegunBehindTheCovesOwnWindowIsAnnouncedAfterTheNextLevel) {
    KeepOnly({"pirate_cove", "weekend_cup"});
    StartAt(40, Saturday);
    ASSERT_TRUE(Driver().WaitUntil([&] { return Shows("DiggingEventMainView"); }, 10));
    for (int round = 0; round < 40 && Do("screen")["substate"] != "GalleryState"; ++round) {
        if (!Try("press EventInfoView/Continue")["ok"] && !Try("press TopPanelView/Back")["ok"]) Do("tap 225 300");
        Do("wait 1");
    }
    Do("wait 2");
    EXPECT_FALSE(Shows("TournamentEventPopupView")) << "one event window in a stretch";
    Press("GalleryView/Play");
    WinAndReturn();
    EXPECT_TRUE(Driver().WaitUntil([&] { return Shows("TournamentEventPopupView"); }, 10));
}

// An event that ends while the gallery stands open takes the play button's level with it, also when an offer begins by
// the button's next look and leaves the count of events as it was: a press then starts what there is to play now,
// here a won picture again, rather than stand still before the window of an event that has gone.
TEST_F(EventScheduleTest, ThePlayButtonOfAGalleryLeftOpenAcrossAnEventsEndStartsWhatThereIsNow) {
    KeepOnly({"coral_reef", "golden_meadow"});
    StartAt(60, Wednesday);
    DismissPopups();
    OpenCard("coral_reef");
    for (const std::string& level : Get<ConfigsProvider>().GameConfig->GetLevels()) Model().CompletedLevels.Add(level);
    Relaunch();
    DismissPopups();
    ASSERT_TRUE(RunningEvent() && RunningEvent()->HasProgress());
    ASSERT_EQ(Substate(), "GalleryState");

    const auto& configs = Get<ConfigsProvider>();
    const CombinedEventsList schedule(configs.EventsConfig, configs.OffersConfig, configs.ScheduledCollectionsConfig);
    const auto setActive = [&](std::string_view remoteId, bool isActive) {
        for (const Ref<EventData>& record : schedule.Records()) {
            if (record->EventRefKey == remoteId) record->IsActive = isActive;
        }
    };
    // The offer takes a moment to load, and lands at the pass that ends the event.
    setActive("PassHoneyBundle", true);
    Do("wait 2");
    setActive("coral_reef", false);
    Do("wait 3");
    ASSERT_FALSE(RunningEvent());
    Press("GalleryView/Play");
    Do("wait 2");
    EXPECT_EQ(Substate(), "GameplayState");
}

}  // namespace

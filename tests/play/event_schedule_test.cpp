#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/events_config.h"
#include "events/common/common_event.h"
#include "events/event_info.h"
#include "events/events_observer.h"
#include "events/events_utils.h"
#include "events/schedule/event_data.h"
#include "foundation/injection/container.h"
#include "play/event_play_test.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"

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

TEST_F(EventScheduleTest, ARecordPatchedToAnotherAssetRunsThatAssetNextTime) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    Reef().GameEventId = "CommonSugarSprint";
    Do("skip " + std::to_string(7 * SecondsPerDay));
    Do("wait 6");
    EXPECT_EQ(RunningEvent()->Data->id, "CommonSugarSprint");
    EXPECT_EQ(Model().RemoteEventStartCounts.At("coral_reef"), 2);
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

}  // namespace

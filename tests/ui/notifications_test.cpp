/*
 * Checks at what times local notifications go out, with the clock fixed so that each expected time
 * can be worked out by hand. Each test writes its wishes as small JSON pieces, which become the
 * notifications of a new config; the aggregator and the resolver are then initialized on it, and
 * what the resolver hands to its callback is compared as text. The quest test also sets the
 * player's daily progress first.
 */
#include <gmock/gmock.h>

#include "content/configs/local_notifications_config.h"
#include "engine/core/serialize.h"
#include "engine/core/time.h"
#include "events/quests/daily_quest_progress.h"
#include "foundation/time/time_provider.h"
#include "playerdata/player_data_test.h"
#include "ui/notifications/local_notifications_resolver.h"

namespace Code {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// It is noon on the fifth, and notifications keep half an hour apart.
class NotificationsTest : public PlayerDataTest {
protected:
    // Time is a whole JSON object, put in without quotes, while Title and Priority are put inside
    // quotes and so must hold no quote marks of their own.
    struct Wish {
        std::string Title;
        std::string Priority;
        std::string Time;
    };

    NotificationsTest() {
        Clock::Set({.UtcSeconds = static_cast<double>(DateTime(2026, 1, 5, 12).Unix())});
        Launch();
        Get<TimeProvider>().Initialize();
    }

    static std::string InMinutes(int minutes) {
        return R"({"$type": "MinutesDelay", "Minutes": )" + ToString(minutes) + "}";
    }

    static std::vector<std::string> Schedule(const List<Wish>& wishes) {
        // Each call swaps in a new config, so a test can call this repeatedly without earlier
        // wishes piling up.
        const auto config = Get<ConfigsProvider>().LocalNotificationsConfig = New<LocalNotificationsConfig>();
        for (const Wish& wish : wishes) {
            config->Notifications.Add(FromJson<LocalNotificationData>(
                R"({"TextSource": "Manual", "ManualText": {"Title": ")" + wish.Title + R"("}, "Priority": ")" +
                wish.Priority + R"(", "TimeProviderData": )" + wish.Time + "}"));
        }
        Get<LocalNotificationsAggregator>().Initialize();
        Get<LocalNotificationsResolver>().Initialize();

        std::vector<std::string> sent;
        Get<LocalNotificationsResolver>().Resolve([&](const std::string& title, const std::string&, DateTime time) {
            sent.push_back(title + time.ToString(" dd HH:mm"));
        });
        return sent;
    }
};

TEST_F(NotificationsTest, TheMostImportantKeepsItsTimeAndNoneComesAtNight) {
    // From noon, 360 minutes is 18:00 and 380 is 18:20, only 20 minutes apart: the high one stays
    // and the low one moves to 18:20 + 30 = 18:50.
    EXPECT_THAT(Schedule({{"low", "Low", InMinutes(360)}, {"high", "High", InMinutes(380)}}),
                ElementsAre("high 05 18:20", "low 05 18:50"));
    // At 18:00 and 18:31 the gap is wide enough, so neither moves.
    EXPECT_THAT(Schedule({{"low", "Low", InMinutes(360)}, {"high", "High", InMinutes(391)}}),
                ElementsAre("low 05 18:00", "high 05 18:31"));
    // Both want 21:50; half an hour on would be 22:20, which is night, so the second lands at
    // 09:20 next morning, its minutes kept.
    EXPECT_THAT(Schedule({{"first", "Low", InMinutes(590)}, {"pushed", "Low", InMinutes(590)}}),
                ElementsAre("first 05 21:50", "pushed 06 09:20"));
    // 915 minutes after noon is 03:15, which becomes 09:15.
    EXPECT_THAT(Schedule({{"small hours", "Low", InMinutes(915)}}), ElementsAre("small hours 06 09:15"));
    // Eleven o'clock has already gone by at noon, and that wish is dropped rather than moved to
    // the next day.
    EXPECT_THAT(Schedule({{"tomorrow", "Low", R"({"$type": "FixedHour", "StartHour": 19, "DayDelay": 1})"},
                          {"past", "Low", R"({"$type": "FixedHour", "StartHour": 11})"}}),
                ElementsAre("tomorrow 06 19:00"));
}

TEST_F(NotificationsTest, TheQuestNudgeFollowsTheQuests) {
    const auto nudgesAt = [](int first, int second) {
        Model().DailyQuestProgress = {New<DailyQuestProgress>(DailyQuestProgress{.Current = first, .Target = 3}),
                                      New<DailyQuestProgress>(DailyQuestProgress{.Current = second, .Target = 3})};
        return Schedule({{"new", "Low", R"({"$type": "DailyNew", "StartHour": 15})"},
                         {"finish", "Low", R"({"$type": "DailyComplete", "StartHour": 19})"}});
    };
    EXPECT_THAT(nudgesAt(0, 0), ElementsAre("new 05 15:00"));
    EXPECT_THAT(nudgesAt(3, 0), ElementsAre("finish 05 19:00"));
    // Progress beyond the target, 4 of 3, counts as done, so neither nudge has anything to say.
    EXPECT_THAT(nudgesAt(3, 4), IsEmpty());
}

}  // namespace

}  // namespace Code

/*
 * Checks the calendar against the real configs and a loaded save, with the clock set by hand. Each
 * test picks a day relative to the config's first month and starts the clock, the time provider
 * and then the calendar on it. Tests that need completed days write them to the player model
 * before that start, because starting the calendar is what prunes and counts them. Later steps
 * then read dates, months, gifts and levels back through the provider.
 */
#include "meta/calendar/calendar_levels_provider.h"

#include <gmock/gmock.h>

#include <array>

#include "content/configs/configs_provider.h"
#include "content/content_test.h"
#include "content/data/month_levels_data.h"
#include "content/remote/remote_config_wrapper.h"
#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace {

using namespace Code;
using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

/// Runs over the shipped calendar, on a day of the month of its bake: the third that it offers.
class CalendarLevelsProviderTest : public ContentTest {
protected:
    // Configs and save are awaited here because the helpers below dereference the calendar config
    // and the tests edit the player model before the calendar starts.
    CalendarLevelsProviderTest() {
        StartAssets();
        Await(Get<ConfigsProvider>().Initialize());
        Await(Get<PlayerDataController>().LoadSave());
    }

    static CalendarLevelsConfig& Config() { return *Get<ConfigsProvider>().CalendarConfig; }
    static PlayerModel& Model() { return Get<PlayerDataController>().Model(); }
    static CalendarLevelsProvider& Calendar() { return Get<CalendarLevelsProvider>(); }

    // Two months after the first configured one, at midnight on the 1st: a calendar that began in
    // January would give 1 March. The config must hold at least one year with one month.
    static DateTime BakeMonth() {
        const DateTime first(Config().Years.First().Year, Config().Years.First().Months.First().Month, 1);
        return first.AddMonths(2);
    }

    /// Starts the clock at that local time, and the calendar with it.
    static void StartOn(DateTime local) {
        // The clock is set first, so that the time provider, and the calendar after it, start from
        // the chosen moment.
        Clock::Set({static_cast<double>(local.Unix()), 1000});
        Get<TimeProvider>().Initialize();
        Await(Calendar().Initialize());
    }
};

TEST_F(CalendarLevelsProviderTest, TheFirstOfAMonthIsWrittenAsEachLanguageWritesIt) {
    StartOn(BakeMonth().AddSeconds(10 * SecondsPerHour));
    const List<std::string> days = Calendar().GetMonthLevels(BakeMonth());
    ASSERT_GE(days.Count(), 2);
    // The space that ends each prefix matters: "1 " accepts neither "1er" nor "10".
    const std::array<const char*, 3> dates[] = {
        {"French", "1er ", "2 "}, {"Portuguese", "1º de ", "2 de "}, {"German", "1. ", "2. "},
        {"Russian", "1 ", "2 "},  {"Spanish", "1 de ", "2 de "},
    };
    for (const auto& [language, first, second] : dates) {
        Localization::SetLanguage(language);
        EXPECT_THAT(Calendar().GetLevelDateText(days[0]), StartsWith(first)) << language;
        EXPECT_THAT(Calendar().GetLevelDateText(days[1]), StartsWith(second)) << language;
    }
    Localization::SetLanguage("English");
    // English puts the day last, and the space before the 1 keeps an 11 or a 21 from passing.
    EXPECT_THAT(Calendar().GetLevelDateText(days[0]), EndsWith(" 1"));
}

TEST_F(CalendarLevelsProviderTest, EveryDayHasALevelOfItsOwnThatKnowsItsDate) {
    // Eleven days after the 1st is the 12th, hence the " 12" below. The ten hours show that a
    // level's date drops the time of day.
    const DateTime today = BakeMonth().AddDays(11).AddSeconds(10 * SecondsPerHour);
    StartOn(today);

    const std::string level = Calendar().GetTodayLevel();
    ASSERT_FALSE(level.empty());
    EXPECT_EQ(Calendar().GetLevelDate(level), today.Date());
    EXPECT_EQ(Calendar().GetLevelDateText(level), Calendar().GetLevelMonthName(level) + " 12");
    // Other languages name the day first, and Russian its month in the genitive.
    const std::array<const char*, 3> dates[] = {
        {"German", "12. ", ""}, {"Spanish", "12 de ", ""}, {"Russian", "12 ", "я"}};
    for (const auto& [language, start, end] : dates) {
        Localization::SetLanguage(language);
        EXPECT_THAT(Calendar().GetLevelDateText(level), AllOf(StartsWith(start), EndsWith(end))) << language;
    }
    Localization::SetLanguage("English");
    EXPECT_NE(Calendar().GetLevelMonthName(level), "");
    // An unknown level yields a default date and day -1 rather than an error.
    EXPECT_EQ(Calendar().GetLevelDate("level_nowhere"), DateTime());
    EXPECT_EQ(Calendar().GetLevelDay("level_nowhere"), -1);

    HashSet<std::string> levels;
    int days = 0;
    for (const YearLevelsData& year : Config().Years) {
        for (const MonthConfigData& month : year.Months) {
            const List<std::string> monthDays = Calendar().GetMonthLevels(DateTime(year.Year, month.Month, 1));
            EXPECT_EQ(monthDays.Count(), DateTime::DaysInMonth(year.Year, month.Month)) << month.MonthAsset;
            levels.AddRange(monthDays);
            days += monthDays.Count();
        }
    }
    // The set drops duplicates, so equal counts mean that no two days share a level.
    EXPECT_EQ(levels.Count(), days);
    // Fifteen months of at least 28 days give 420, a floor that also fails if the loops above ran
    // over an empty config.
    EXPECT_GT(days, 15 * 28);

    Calendar().CompleteLevel(level);
    EXPECT_TRUE(Calendar().IsTodayCompleted());
    EXPECT_EQ(Calendar().GetMonthProgress(today).Completed, 1);
}

TEST_F(CalendarLevelsProviderTest, ForgetsCompletedDaysThatLieAheadAndMovesOnAtMidnight) {
    // This is 23:59:59 on the 5th, one second before the day changes.
    const DateTime lastSecond = BakeMonth().AddDays(4).AddSeconds(SecondsPerDay - 1);
    const int today = lastSecond.DayNumber();
    // Set before the start, which drops tomorrow from the list and keeps yesterday and today.
    Model().CompletedCalendarDays = {today - 1, today, today + 1};
    StartOn(lastSecond);
    EXPECT_EQ(Model().CompletedCalendarDays.ToList(), (List<int>{today - 1, today}));
    EXPECT_EQ(Calendar().GetRemainingSeconds(), 1);

    int updates = 0;
    Calendar().OnUpdate.Connect(nullptr, [&] { ++updates; });
    for (int second = 0; second < 3; ++second) {
        Clock::Skip(1);
        // At midnight's own second the day has not moved yet, and its timer reads zero rather than nothing.
        if (second == 0) {
            EXPECT_EQ(Calendar().GetRemainingSeconds(), 0);
            EXPECT_EQ(Calendar().GetTimer(), NumberExtensions::ToTimer(0));
        }
        // The tick is raised by hand after the skip, which leaves room above to read the timer
        // between midnight and the tick.
        Get<TimeProvider>().OnEverySecond.Raise();
    }
    // Three ticks cross a single midnight, so listeners hear one update. The clock now stands at
    // 00:00:02, which leaves about 86398 seconds, above the bound of 86395.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Calendar().GetCurrentDay(), today + 1);
    EXPECT_GT(Calendar().GetRemainingSeconds(), SecondsPerDay - 5);
}

TEST_F(CalendarLevelsProviderTest, OffersNoMonthAfterTodayAndNoneBeforeTheFirst) {
    StartOn(BakeMonth().AddDays(3));
    const DateTime first = BakeMonth().AddMonths(-2);

    // The config does hold later months; this one is refused because it lies after today.
    EXPECT_FALSE(Calendar().GetNextMonth(BakeMonth()).Valid);
    EXPECT_EQ(Calendar().GetNextMonth(first).YearMonth, first.AddMonths(1));
    EXPECT_FALSE(Calendar().GetPrevMonth(first).Valid);
    EXPECT_EQ(Calendar().GetPrevMonth(BakeMonth()).ID, Calendar().GetMonth(BakeMonth().AddMonths(-1))->MonthAsset);
    // The 10th is still ahead of the 4th, yet its month is open, so the answer is that month's
    // first day. A date before the calendar clamps to its first month.
    EXPECT_EQ(Calendar().GetClosestDate(BakeMonth().AddDays(9)), BakeMonth());
    EXPECT_EQ(Calendar().GetClosestDate(first.AddMonths(-5)), first);
    // Months run from 1 to 12; a number outside that range gives an empty term.
    EXPECT_EQ(Calendar().GetMonthNameTerm(13, true), "");
    EXPECT_EQ(Calendar().GetMonthNameTerm(0, false), "");
}

TEST_F(CalendarLevelsProviderTest, PastItsLastMonthTheCalendarHasNoLevelForToday) {
    // The last month lies twelve after this base, so today falls two months past the end and the
    // closest date clamps back to that last month.
    StartOn(BakeMonth().AddMonths(14));
    EXPECT_EQ(Calendar().GetTodayLevel(), "");
    EXPECT_EQ(Calendar().GetLevelStartDataForToday(), nullptr);
    EXPECT_EQ(Calendar().GetClosestDate(Calendar().NowDate()), BakeMonth().AddMonths(12));
}

TEST_F(CalendarLevelsProviderTest, CountsTheGiftsThatCanBeClaimed) {
    const List<bool> smallClaimed{true, false, false};
    const struct {
        int Completed;
        const List<bool>* Claimed;
        // In a month of 30 days the gifts open at 7, 15 and 30 completed days. A null list counts
        // as nothing claimed, while one claimed gift lowers the full three to two.
        int Expected;
    } cases[] = {{6, nullptr, 0}, {7, nullptr, 1}, {15, nullptr, 2}, {30, nullptr, 3}, {30, &smallClaimed, 2}};
    for (const auto& [completed, claimed, expected] : cases) {
        EXPECT_EQ(CalendarLevelsProvider::CountClaimableGifts(completed, 30, claimed), expected) << completed;
    }

    const DateTime month = BakeMonth().AddMonths(-1);
    // Seven completed days in the month before today's earn one gift, which the start must count
    // even though that month is over.
    for (int day = 0; day < 7; ++day) Model().CompletedCalendarDays.Add(month.AddDays(day).DayNumber());
    StartOn(BakeMonth().AddDays(2));
    EXPECT_EQ(Model().CalendarUnclaimedRewards, 1);

    Calendar().ClaimReward(Calendar().GetMonth(month)->MonthAsset, 0);
    // The unclaimed total is recounted after the claim, before it is read again.
    Calendar().CollectUnclaimedRewardsAmount();
    EXPECT_EQ(Model().CalendarUnclaimedRewards, 0);
}

TEST_F(CalendarLevelsProviderTest, APatchedInMonthKnowsItsDatesAndADroppedOneKeepsThem) {
    const DateTime today = BakeMonth().AddDays(3);
    StartOn(today);
    const auto patched = New<MonthLevelsData>();
    patched->id = "month_patched";
    patched->Levels = {"level_patched_1", "level_patched_2"};
    // The month's levels are put in place before the config names it, so its dates can be worked
    // out once the change is announced.
    Calendar().LoadedMonths.Set(patched->id, patched);
    // Read while the config still holds today's month, as the next step replaces every year.
    const std::string dropped = Calendar().GetTodayLevel();

    Config().Years = {{2040, {{.Month = 3, .MonthAsset = "month_patched"}}}};
    RemoteConfigWrapper::OnMutated().Raise();

    // A level's date follows from its place in the list: the second level of March 2040 falls on
    // the 2nd.
    EXPECT_EQ(Calendar().GetLevelDate("level_patched_2"), DateTime(2040, 3, 2));
    EXPECT_EQ(Calendar().GetLevelDate(dropped), today);
}

TEST_F(CalendarLevelsProviderTest, AFailedDownloadCanBeTriedAgain) {
    StartOn(BakeMonth().AddDays(3));
    const Promise<> first = Calendar().LoadRemoteMonthWithPopup("month_unknown");
    // Waits on the promise that the handler returns, so the failure is dealt with there while the
    // first promise still reads as rejected.
    Await(first.Catch(nullptr, [](const Error&) {}));
    EXPECT_TRUE(first.IsRejected());
    EXPECT_FALSE(TakeErrors().IsEmpty());

    const Promise<> second = Calendar().LoadRemoteMonthWithPopup("month_unknown");
    // A failed attempt must not be kept and handed out again, or every retry would return the same
    // rejected promise.
    EXPECT_NE(second, first);
    Await(second.Catch(nullptr, [](const Error&) {}));
    TakeErrors();
}

}  // namespace

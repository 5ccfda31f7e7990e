/*
 * Checks when event rules of several kinds open, and until when, against a table of moments on one
 * fixed calendar. Each case pairs a rule with an optional saved run and a time, hands all three to
 * EvaluateActivation and compares the end that comes back. Times are seconds counted from the same
 * Monday midnight, in the saved runs as in the expectations, so 14 * Day is the end of the second
 * week.
 */
#include "events/schedule/activation.h"

#include "events/event_info.h"
#include "events/schedule/activation_rules.h"
#include "support/engine_test.h"

using namespace Code;

namespace {

// Falls on midnight, which the weekday cases need: the window from weekday 2 to weekday 3 then
// opens at offset Day and shuts at 2 * Day.
constexpr int Monday = 1'767'571'200;
constexpr int Hour = SecondsPerHour;
constexpr int Day = SecondsPerDay;

using ActivationTest = EngineTest;

EventInfo SavedRun(EventStatus status, int start, int end) {
    return {status, Monday + end, Monday + start, Monday + start, {}, {}, Monday + start, Monday + end};
}

TEST_F(ActivationTest, RulesStartAndEndTheirRunsOnTheSecond) {
    EventDateTimePicker fortnight;
    fortnight.StartDate.TimeStamp = Monday;
    fortnight.EndDate.TimeStamp = Monday + 14 * Day;
    EventWeekDaysPicker tuesday;
    tuesday.StartDay.WeekDay = 2;
    tuesday.EndDay.WeekDay = 3;

    DateActivationData dates;
    dates.DateTimePicker = fortnight;
    DateDurationActivationData once;
    once.DateTimePicker = fortnight;
    once.MinutesDuration = 60;
    EventWeekDaysPicker intoNextWeek;
    intoNextWeek.StartDay.WeekDay = 6;
    // Tuesday of the second week starts at 8 * Day. The seven days of the duration below would
    // reach past it, so the window sets the end.
    intoNextWeek.EndDay = {.WeekDay = 2, .Week = 2};
    DaysDurationActivationData weekend;
    weekend.DaysPicker = intoNextWeek;
    weekend.MinutesDuration = 7 * 24 * 60;
    DaysActivationData weekly;
    weekly.DateTimePicker = fortnight;
    weekly.DaysPicker = tuesday;
    DaysDurationActivationData bursts;
    bursts.DaysPicker = tuesday;
    bursts.MinutesDuration = 60;
    RepeatableDurationActivationData repeats;
    repeats.MinutesDuration = 60;
    // After a run that ended at Hour, the rule is still shut at Hour + 600 and opens a second
    // later. The total of 600 minutes shuts it for good at 10 * Hour.
    repeats.MinutesCooldown = 10;
    repeats.TotalMinutesDuration = 600;

    using enum EventStatus;
    // Cannot be mistaken for an end, since the expected ends all lie after Monday.
    constexpr int Off = -1;
    const struct {
        const char* Name;
        const IEventActivationData& Rule;
        std::optional<EventInfo> Saved;
        int Now;
        int End;
    } cases[] = {
        {"the last second counts", dates, {}, 14 * Day, 14 * Day},
        {"past the dates", dates, {}, 14 * Day + 1, Off},
        {"cut short by the dates", once, {}, 14 * Day - 1800, 14 * Day},
        {"only once", once, SavedRun(NotActive, 0, Hour), Day, Off},
        {"before the weekday", weekly, {}, Day - 1, Off},
        {"ended early this week", weekly, SavedRun(NotActive, Day, 2 * Day), Day + Hour, Off},
        {"back next week", weekly, SavedRun(NotActive, Day, 2 * Day), 8 * Day, 9 * Day},
        {"last week's run ends first", weekly, SavedRun(Active, Day, 2 * Day), 8 * Day, Off},
        {"again within the window", bursts, SavedRun(NotActive, Day, Day + Hour), Day + 2 * Hour, Day + 3 * Hour},
        {"a window into week 2 runs to its end from the first Sunday", weekend, {}, 6 * Day, 8 * Day},
        {"and is shut on the Monday after", weekend, {}, 7 * Day, Off},
        {"cooling down", repeats, SavedRun(NotActive, 0, Hour), Hour + 600, Off},
        {"cooled down", repeats, SavedRun(NotActive, 0, Hour), Hour + 601, 2 * Hour + 601},
        {"over for good", repeats, SavedRun(NotActive, 0, Hour), 10 * Hour, Off},
    };
    for (const auto& test : cases) {
        const EventActivationData result =
            EvaluateActivation(test.Rule, test.Saved ? &*test.Saved : nullptr, DateTime::FromUnix(Monday + test.Now));
        EXPECT_EQ(result.IsActive ? result.EndSeconds - Monday : Off, test.End) << test.Name;
    }
}

}  // namespace

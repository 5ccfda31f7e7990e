/*
 * Turns authored dates and weekday points into game-clock stamps and tests moments against them.
 * Date windows are fixed stamps shifted by the local offset. Weekly windows are laid out from the
 * Monday of the week that holds the moment asked about, so their stamps move with it.
 */
#include "events/schedule/time_pickers.h"

#include "engine/core/time.h"

namespace Code {
namespace {

int SecondsSinceMonday(DateTime moment) {
    // With Sunday as 0, the shift makes Monday 0 and Sunday 6.
    const int day = (static_cast<int>(moment.DayOfWeek()) + 6) % 7;
    return day * SecondsPerDay + moment.SecondOfDay();
}

int64_t SecondsSinceMonday(const EventWeekDay& point) {
    // Weekday and week both count from 1, so Wednesday of week 2 is 2 + 7 = 9 days in.
    const int64_t day = point.WeekDay - 1LL + 7 * (point.Week - 1LL);
    return day * SecondsPerDay + int64_t{point.Hour} * SecondsPerHour + int64_t{point.Minutes} * SecondsPerMinute;
}

int StampInWeekOf(DateTime check, const EventWeekDay& point) {
    return static_cast<int>(check.Unix() - SecondsSinceMonday(check) + SecondsSinceMonday(point));
}

}  // namespace

DateTime EventDate::GetLocalDateTime() const {
    return DateTime::FromUnix(TimeStamp).AddSeconds(Clock::TimeZoneOffsetSeconds());
}

int EventDateTimePicker::StartTimeStamp(DateTime) const {
    return static_cast<int>(StartDate.GetLocalDateTime().Unix());
}

int EventDateTimePicker::EndTimeStamp(DateTime) const {
    return static_cast<int>(EndDate.GetLocalDateTime().Unix());
}

bool EventDateTimePicker::IsInInterval(DateTime check) const {
    return StartDate.GetLocalDateTime() <= check && check <= EndDate.GetLocalDateTime();
}

int EventWeekDaysPicker::StartTimeStamp(DateTime check) const {
    return StampInWeekOf(check, StartDay);
}

int EventWeekDaysPicker::EndTimeStamp(DateTime check) const {
    return StampInWeekOf(check, EndDay);
}

bool EventWeekDaysPicker::IsInInterval(DateTime check) const {
    return StartTimeStamp(check) <= check.Unix() && check.Unix() <= EndTimeStamp(check);
}

}  // namespace Code

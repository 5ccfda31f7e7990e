/*
 * Holds a moment as one count of seconds since 1970 and derives the calendar fields from it by way
 * of the day number. The constructor and `AddMonths` go the other way, from fields to seconds.
 */
#include "engine/core/date_time.h"

#include <chrono>

#include "engine/core/strings.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DaysOf(DateTime time) {
    return chrono::sys_days(chrono::days(time.DayNumber()));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day)) throw std::out_of_range(Format("{0}-{1}-{2} is no date", year, month, day));
    const chrono::sys_days days = chrono::year(year) / month / day;
    // The time of day is not checked, only added: hour 24 gives the midnight that begins the next
    // day.
    _seconds = days.time_since_epoch().count() * SecondsPerDay + int64_t{hour} * SecondsPerHour +
               int64_t{minute} * SecondsPerMinute + second;
}

DateTime DateTime::FromUnix(int64_t seconds) {
    DateTime time;
    time._seconds = seconds;
    return time;
}

bool DateTime::IsValid(int year, int month, int day) {
    // The month is tested before `DaysInMonth` is called, because that throws for a month outside
    // 1 to 12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range(Format("{0} is no month", month));
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::DayNumber() const {
    // Rounds down, not towards zero, so moments before 1970 fall in the right day: -1 second is
    // day -1, and its `SecondOfDay` is 86399.
    return static_cast<int>(chrono::floor<chrono::days>(chrono::seconds(_seconds)).count());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DaysOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DaysOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DaysOf(*this)).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    // The encoding counts from Sunday as 0, so the order of the enumeration's members must stay as
    // it is.
    return static_cast<Engine::DayOfWeek>(chrono::weekday(DaysOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from zero so that the division carries into the year. For 31 January 2023 plus
    // one month the index is 24277, which gives year 2023 and remainder 1, so February, and the
    // day drops to 28.
    const int index = Year() * 12 + Month() - 1 + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).AddSeconds(SecondOfDay());
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text = Replace(pattern, "yyyy", Engine::ToString(Year(), "D4"));
    for (const auto& [mark, value] :
         {std::pair{"MM", Month()}, {"dd", Day()}, {"HH", Hour()}, {"mm", Minute()}, {"ss", Second()}}) {
        text = Replace(text, mark, Engine::ToString(value, "D2"));
    }
    return text;
}

}  // namespace Engine

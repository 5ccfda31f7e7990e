#pragma once

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "foundation/utils/math_extensions.h"

/// Unix time, and weeks that begin on Monday.
namespace Code::DatetimeExtensions {

inline DateTime Origin() {
    return {};
}

inline DateTime OriginFirstMonday() {
    return {1970, 1, 5};
}

inline int ToUnixTime(DateTime dateTime) {
    return MathExtensions::SaturateToInt(dateTime.Unix());
}

inline double ToUnixTimeDouble(DateTime dateTime) {
    return static_cast<double>(dateTime.Unix());
}

inline DateTime FromUnixTime(int seconds) {
    return DateTime::FromUnix(seconds);
}

inline DateTime FromUnixTimeCurrentTimeZone(int seconds) {
    return FromUnixTime(seconds).AddSeconds(Clock::TimeZoneOffsetSeconds());
}

/// Monday is 0 and Sunday 6.
constexpr int GetDayOfWeekIndex(DayOfWeek day) {
    return (static_cast<int>(day) + 6) % 7;
}

inline int GetDayOfWeekIndex(DateTime dateTime) {
    return GetDayOfWeekIndex(dateTime.DayOfWeek());
}

/// Monday is 1 and Sunday 7.
constexpr int GetWeekDay(DayOfWeek day) {
    return GetDayOfWeekIndex(day) + 1;
}

inline int GetWeekDay(DateTime dateTime) {
    return GetWeekDay(dateTime.DayOfWeek());
}

/// Sunday is both 0 and 7.
constexpr DayOfWeek GetWeekDay(int number) {
    return static_cast<DayOfWeek>(number % 7);
}

/// The same time of day on the first such weekday after the date.
inline DateTime Next(DateTime from, DayOfWeek day) {
    const int ahead = GetWeekDay(day) - GetWeekDay(from);
    return from.AddDays(ahead > 0 ? ahead : ahead + 7);
}

}  // namespace Code::DatetimeExtensions

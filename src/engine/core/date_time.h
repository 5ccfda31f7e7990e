#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace Engine {

NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;

/// A moment of the Gregorian calendar, to the second and in no particular time zone.
class DateTime {
public:
    /// The start of 1970.
    DateTime() = default;
    /// Throws for a day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnix(int64_t seconds);
    static DateTime FromDayNumber(int days) { return FromUnix(int64_t{days} * SecondsPerDay); }
    static bool IsValid(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    int64_t Unix() const { return _seconds; }
    /// Whole days since the start of 1970.
    int DayNumber() const;
    int Year() const;
    int Month() const;
    int Day() const;
    Engine::DayOfWeek DayOfWeek() const;
    int SecondOfDay() const { return static_cast<int>(_seconds - Date()._seconds); }
    int Hour() const { return SecondOfDay() / SecondsPerHour; }
    int Minute() const { return SecondOfDay() / SecondsPerMinute % 60; }
    int Second() const { return SecondOfDay() % SecondsPerMinute; }
    /// The midnight that began this day.
    DateTime Date() const { return FromDayNumber(DayNumber()); }

    DateTime AddSeconds(int64_t seconds) const { return FromUnix(_seconds + seconds); }
    DateTime AddDays(int days) const { return AddSeconds(int64_t{days} * SecondsPerDay); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// Replaces yyyy, MM, dd, HH, mm and ss.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    /// In seconds.
    int64_t operator-(DateTime earlier) const { return _seconds - earlier._seconds; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _seconds = 0;
};

}  // namespace Engine

#pragma once

#include "engine/core/date_time.h"
#include "foundation/prelude.h"

/// Saves keep a day as the days, and a month as the months, since the start of 1970.
namespace Code::CalendarUtils {

inline int DatetimeToPackedDate(DateTime dateTime) {
    return static_cast<int>(dateTime.Unix() / SecondsPerDay);
}

inline DateTime PackedDateToDatetime(int days) {
    return DateTime::FromDayNumber(days);
}

inline int DatetimeToPackedMonth(DateTime dateTime) {
    return (dateTime.Year() - 1970) * 12 + dateTime.Month() - 1;
}

inline DateTime PackedMonthToDateTime(int packed) {
    return DateTime().AddMonths(packed);
}

inline bool IsMonthInBuild(DateTime currentDate, DateTime earliest, DateTime latest) {
    return earliest <= currentDate && currentDate <= latest;
}

}  // namespace Code::CalendarUtils

#pragma once

#include "foundation/utils/datetime_extensions.h"

namespace Code::TimeUtils {

/// The next time after now that the clock strikes `refreshHour`.
inline int GetNextDateTimestamp(int refreshHour, int nowTimestamp) {
    const DateTime now = DateTime::FromUnix(nowTimestamp);
    const DateTime today = now.Date().AddSeconds(int64_t{refreshHour} * SecondsPerHour);
    return DatetimeExtensions::ToUnixTime(now < today ? today : today.AddDays(1));
}

}  // namespace Code::TimeUtils

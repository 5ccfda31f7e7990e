/*
 * Sets the packaging window's middle date from the clock.
 */
#include "content/configs/remote_bundles_config.h"

#include "engine/core/date_time.h"
#include "engine/core/time.h"

namespace Code {

void RemoteBundlesConfig::UpdateDate() {
    // The offset goes in before the date is split: 23:30 UTC at +3600 seconds is already the next
    // day.
    const DateTime now = DateTime::FromUnix(static_cast<int64_t>(Clock::UtcSeconds()) + Clock::TimeZoneOffsetSeconds());
    MonthDate = {now.Year(), now.Month(), now.Day()};
}

}  // namespace Code

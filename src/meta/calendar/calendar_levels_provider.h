#pragma once

#include "engine/core/date_time.h"
#include "foundation/injection/service.h"

namespace Code {

/// Knows the level of each calendar day.
class CalendarLevelsProvider : public Service {
public:
    /// Raised with true as a month's download starts and with false as it ends, and with the month's id.
    Event<bool, std::string> OnDownloadMonth;

    Promise<> Initialize();
    // UNFINISHED: these two know no levels yet
    List<std::string> GetMonthLevels(DateTime /*date*/) const { return {}; }
    bool IsLevelCompleted(const std::string& /*levelId*/) const { return false; }
};

}  // namespace Code

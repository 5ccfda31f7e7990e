#pragma once

#include "engine/core/date_time.h"
#include "foundation/injection/service.h"

namespace Code {

struct LevelStartData;
struct MonthLevelsData;

/// The days of a month.
struct MonthCompleteData {
    int Completed = 0;
    int Total = 0;
};

/// Knows the level of each calendar day.
class CalendarLevelsProvider : public Service {
public:
    /// Raised with true as a month's download starts and with false as it ends, and with the month's id.
    Event<bool, std::string> OnDownloadMonth;

    Promise<> Initialize();
    // UNFINISHED: the nearest month that has levels; the default date when there is none
    DateTime GetClosestDate(DateTime date) const { return date; }
    // UNFINISHED: the calendar's date
    DateTime NowDate() const { return {}; }

    // UNFINISHED: the level flow calls these members
    bool IsLevelCompleted(const std::string& levelId) const { return false; }
    void CompleteLevel(const std::string& levelId) {}
    int GetLevelDay(const std::string& levelId) const { return -1; }
    /// The default date for a level that has none.
    DateTime GetLevelDate(const std::string& levelId) const { return {}; }
    Ref<MonthLevelsData> GetMonthAsset(DateTime date) const { return nullptr; }
    MonthCompleteData GetMonthProgress(DateTime date) const { return {}; }
    std::string GetLevelDateText(const std::string& levelId) const { return {}; }
    void SetInformer() {}
    List<std::string> GetMonthLevels(DateTime /*date*/) const { return {}; }

    // UNFINISHED: the gallery's daily card calls these members
    Event<> OnUpdate;
    /// Empty when today has no level.
    std::string GetTodayLevel() const { return {}; }
    Ref<LevelStartData> GetLevelStartDataForToday() const { return nullptr; }
    bool IsTodayCompleted() const { return false; }
    bool CalendarUnlocked() const { return false; }
    int GetLevelsCompletedCondition() const { return 0; }
    std::string GetLevelMonthTerm(const std::string& levelId) const { return {}; }
    std::string GetLevelDayString(const std::string& levelId) const { return {}; }
    std::string GetDailyMonthTerm() const { return {}; }
    std::string GetDailyDay() const { return {}; }
    std::string GetTimer() const { return {}; }
};

}  // namespace Code

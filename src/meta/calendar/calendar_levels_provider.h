#pragma once

#include "content/configs/calendar_levels_config.h"
#include "engine/core/date_time.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class DownloadView;
class NoInternetView;
class PlayerDataController;
struct PlayerModel;
class SceneObjectContainer;
class ScriptableEventsFactory;
class TimeProvider;
struct LevelStartData;
struct MonthLevelsData;

/// The days of a month.
struct MonthCompleteData {
    int Completed = 0;
    int Total = 0;
};

NAMED_ENUM(CalendarButtonState, Disabled, NeedDownload, Active);

/// A month that the calendar can move to. `State` is the screen's to fill.
struct CalendarIndexData {
    bool Valid = false;
    CalendarButtonState State = CalendarButtonState::Disabled;
    DateTime YearMonth;
    std::string ID;
};

/// Knows the level of each calendar day, the days the player has completed, and the gifts of each month.
/// A day is a local date of the game clock at midnight, kept in the save as its day number.
class CalendarLevelsProvider : public Service {
public:
    /// Gifts open at so many completed days of a month, and the last one with the whole month.
    static constexpr int SmallGiftDays = 7;
    static constexpr int MediumGiftDays = 15;

    /// The loaded months, by their asset's id.
    Dictionary<std::string, Ref<MonthLevelsData>> LoadedMonths;
    /// Raised when the day has changed.
    Event<> OnUpdate;
    /// Raised with true as a month's download starts and with false as it ends, and with the month's id.
    Event<bool, std::string> OnDownloadMonth;

    /// Loads the months that are on the device. Again after a cloud save has replaced the player data.
    Promise<> Initialize();
    /// Loads the months that have come onto the device since; `hasNewMonths` tells whether there were any.
    Promise<> RefreshLoadedMonths(bool& hasNewMonths);
    void CheckUnclaimedRewards();
    void CollectUnclaimedRewardsAmount();
    /// The mark on the calendar's tab: a day not yet seen, or a gift to claim.
    void SetInformer();

    DateTime NowDate() const { return _nowDate; }
    int GetCurrentDay() const { return _nowDate.DayNumber(); }
    /// Until the next local midnight.
    int GetRemainingSeconds() const;
    std::string GetTimer() const;
    /// Empty when today has no level.
    std::string GetTodayLevel() const;
    bool IsTodayCompleted() const;
    Ref<LevelStartData> GetLevelStartDataForToday() const;
    std::string GetDailyMonthTerm() const;
    std::string GetDailyDay() const;

    bool CalendarUnlocked() const;
    int GetLevelsCompletedCondition() const;

    /// The entry of the month that holds the date; none when it is not on offer.
    const MonthConfigData* GetMonth(DateTime date) const;
    Ref<MonthLevelsData> GetMonthAsset(DateTime date) const;
    List<std::string> GetMonthLevels(DateTime date) const;
    bool IsMonthLoaded(const std::string& monthId) const { return LoadedMonths.ContainsKey(monthId); }
    CalendarIndexData GetPrevMonth(DateTime monthDate) const;
    /// Months after today are never offered.
    CalendarIndexData GetNextMonth(DateTime monthDate) const;
    /// The first day of the nearest month on offer, looking back and forward at once; the earlier wins a tie.
    /// The default date when there is none.
    DateTime GetClosestDate(DateTime date) const;
    const MonthConfigData* GetClosestMonth(DateTime date) const;
    MonthCompleteData GetMonthProgress(DateTime date) const;
    int CountCompletedDays(int daysInMonth, DateTime startDate) const;
    /// Empty for a number that is no month.
    std::string GetMonthNameTerm(int month, bool full) const;
    /// "May 2027".
    std::string GetMonthDateText(DateTime date) const;

    /// The default date for a level that no loaded month holds.
    DateTime GetLevelDate(const std::string& levelId) const;
    /// -1 for a level that no loaded month holds.
    int GetLevelDay(const std::string& levelId) const;
    bool IsLevelCompleted(const std::string& levelId) const;
    void CompleteLevel(const std::string& levelId);
    std::string GetLevelMonthName(const std::string& levelId) const;
    std::string GetLevelMonthTerm(const std::string& levelId) const;
    std::string GetLevelDayString(const std::string& levelId) const;
    /// "May 7", for the win screen.
    std::string GetLevelDateText(const std::string& levelId) const;
    /// The day and its month, as a language writes a date.
    std::string GetDateText(DateTime date) const;
    /// Adds the levels of the completed days of the loaded months.
    void GetCompletedLevelsIds(List<std::string>& levelsBuffer) const;

    /// The small, medium and big gift's flags; none before the first claim of the month.
    const List<bool>* GetClaimData(const std::string& monthId) const;
    void ClaimReward(const std::string& monthId, int index);
    /// Adds the gifts that could be claimed of this month and of the loaded months before it.
    void CheckMonthClaimRewards(DateTime date);
    /// The gifts of that many completed days, which of them are claimed.
    static int CountClaimableGifts(int completed, int daysInMonth, const List<bool>* claimed);

    bool CanLoadRemoteMonth(const std::string& monthId) const;
    /// Downloads a month behind the download window. Rejects when the download fails; it can then be tried again.
    Promise<> LoadRemoteMonthWithPopup(const std::string& monthId);

private:
    const CalendarLevelsConfig& Config() const;
    PlayerModel& Model() const;
    void SetCurrentDay();
    void RefreshMonthHash();
    void MapMonthDates();
    void OnConfigMutated();
    Promise<> LoadMonth(std::string monthId, std::string failureMessage);
    void OnSecondTick();
    Promise<> DownloadMonth(std::string monthId, Promise<> done);
    DateTime MinMonth() const;

    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _timeProvider = Inject();
    ScriptableEventsFactory& _factory = Inject();
    SceneObjectContainer& _scene = Inject();
    DownloadView& _downloadView = Inject();
    NoInternetView& _noInternetView = Inject();

    List<Promise<>> _loadPromises;
    DateTime _nowDate;
    int _newDay = 0;
    MinMaxYearData _minMaxDates;
    Dictionary<std::string, DateTime> _monthToDateMap;
    /// By the day number of their first day.
    Dictionary<int, MonthConfigData> _monthHash;
    Promise<> _loadPromise;
};

}  // namespace Code

/*
 * Keeps the calendar of daily levels: which months exist, which are loaded, the day a level falls
 * on and the days the player has won. The config fills two maps, from the day number of a month's
 * first day to its config and from a month's asset id to its date, while LoadedMonths holds the
 * lists of levels. A level's place in its month's list is its day, and wins are saved as day
 * numbers, not level ids. Initialize fills all this; a tick then moves the day on after local
 * midnight, and further months can be downloaded behind a window.
 */
#include "meta/calendar/calendar_levels_provider.h"

#include "content/assets/asset_provider.h"
#include "content/assets/asset_provider_utils.h"
#include "content/assets/bundle_handle_data.h"
#include "content/configs/configs_provider.h"
#include "content/data/month_levels_data.h"
#include "content/remote/remote_config_wrapper.h"
#include "engine/text/localization.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "levels/level_start_data.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/services/crash_reporting.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/popups/download_view.h"
#include "ui/popups/no_internet_view.h"
#include "ui/windows/containers.h"

namespace Code {
namespace {

// Months are looked up by their first day, so 17 March has to become 1 March before the search.
DateTime FirstOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

int DaysInMonth(DateTime date) {
    return DateTime::DaysInMonth(date.Year(), date.Month());
}

CalendarIndexData Found(DateTime month, const MonthConfigData& config) {
    return {.Valid = true, .YearMonth = month, .ID = config.MonthAsset};
}

// Puts the context in front of the error's own message, so that the log and the crash report carry
// the same text.
void LogFailure(const std::string& message, const Error& error) {
    const Error failure(message + error.Message());
    Log::Exception(failure);
    CrashReporting::LogAndReport(failure);
}

}  // namespace

REGISTER_SERVICE(CalendarLevelsProvider);

const CalendarLevelsConfig& CalendarLevelsProvider::Config() const {
    return *_configs.CalendarConfig;
}

Promise<> CalendarLevelsProvider::Initialize() {
    _loadPromises.Clear();
    // The date and the two maps come first, since the gift count and the bar's button below are
    // worked out from them.
    SetCurrentDay();
    RefreshMonthHash();
    MapMonthDates();
    for (const YearLevelsData& year : Config().Years) {
        for (const MonthConfigData& month : year.Months) {
            // Start-up loads what is already on the device; other months wait for
            // LoadRemoteMonthWithPopup.
            if (!_assets.IsAssetAvailableOffline(month.MonthAsset)) continue;
            _loadPromises.Add(LoadMonth(month.MonthAsset, "Loading month from calendar: "));
        }
    }

    const int today = GetCurrentDay();
    HashSet<int>& completed = Model().CompletedCalendarDays;
    // Goes over a copy, because removing from a set while walking it would upset the walk. Days
    // later than today are dropped; with today at 100, a win on day 101 goes and one on day 100
    // stays.
    for (const int day : completed.ToList()) {
        if (day > today) completed.Remove(day);
    }

    // The gifts are counted after the loads end, because the count stops at the first month that
    // is not loaded.
    co_await Promises::All(_loadPromises);
    CollectUnclaimedRewardsAmount();
    SetInformer();
    // Connected last, so that neither handler runs while the first loads are still under way.
    RemoteConfigWrapper::OnMutated().Connect(this, &CalendarLevelsProvider::OnConfigMutated);
    _timeProvider.OnEverySecond.Connect(this, &CalendarLevelsProvider::OnSecondTick);
}

// The strings are taken by value, since the coroutine may go on after the caller's temporaries are
// gone.
Promise<> CalendarLevelsProvider::LoadMonth(std::string monthId, std::string failureMessage) {
    try {
        const Ref<MonthLevelsData> month = co_await _assets.Load<MonthLevelsData>(monthId);
        // Stored under the asset's own id but looked up by the config's MonthAsset, so the two
        // have to match.
        LoadedMonths.Set(month->ID(), month);
    } catch (const std::exception&) {
        // The failure ends here: the month stays absent, and the other loads awaited with it go
        // on.
        LogFailure(failureMessage, Error::Current());
    }
}

// Not a coroutine itself, so the flag is already set when the call returns. It tells that loads
// were started, not that they have ended.
Promise<> CalendarLevelsProvider::RefreshLoadedMonths(bool& hasNewMonths) {
    hasNewMonths = false;
    List<Promise<>> loads;
    for (const YearLevelsData& year : Config().Years) {
        for (const MonthConfigData& month : year.Months) {
            if (IsMonthLoaded(month.MonthAsset) || !_assets.IsAssetAvailableOffline(month.MonthAsset)) continue;
            loads.Add(LoadMonth(month.MonthAsset, "Refreshing loaded month from calendar: "));
            hasNewMonths = true;
        }
    }
    return Promises::All(loads);
}

void CalendarLevelsProvider::SetCurrentDay() {
    _nowDate = _timeProvider.GetLocalDateTime().Date();
    // The coming local midnight in Unix seconds, which GetRemainingSeconds compares with the local
    // time stamp.
    _newDay = static_cast<int>(_nowDate.AddDays(1).Unix());
}

void CalendarLevelsProvider::RefreshMonthHash() {
    _minMaxDates = Config().GetMinMaxMonth();
    // Cleared first, so a month that the config no longer has cannot be opened, though
    // MapMonthDates still keeps its date.
    _monthHash.Clear();
    for (const YearLevelsData& year : Config().Years) {
        for (const MonthConfigData& month : year.Months) {
            // A DateTime cannot stand for a month out of range, so such an entry is passed over.
            if (!DateTime::IsValid(year.Year, month.Month, 1)) continue;
            _monthHash.Set(DateTime(year.Year, month.Month, 1).DayNumber(), month);
        }
    }
}

void CalendarLevelsProvider::OnConfigMutated() {
    // Only the two maps change here. The levels of a new month come with RefreshLoadedMonths or a
    // download.
    RefreshMonthHash();
    MapMonthDates();
}

/// A patch may bring new months; the dates of months it drops stay known, so that their wins keep their days.
void CalendarLevelsProvider::MapMonthDates() {
    for (const YearLevelsData& year : Config().Years) {
        for (const MonthConfigData& month : year.Months) {
            if (DateTime::IsValid(year.Year, month.Month, 1))
                _monthToDateMap.Set(month.MonthAsset, DateTime(year.Year, month.Month, 1));
        }
    }
}

void CalendarLevelsProvider::OnSecondTick() {
    if (GetRemainingSeconds() >= 0) return;
    // The date moves on first, then the bar's button, and listeners are told last, so that they
    // already read the new day.
    SetCurrentDay();
    SetInformer();
    OnUpdate.Raise();
}

PlayerModel& CalendarLevelsProvider::Model() const {
    return _playerData.Model();
}

void CalendarLevelsProvider::CheckUnclaimedRewards() {
    CollectUnclaimedRewardsAmount();
    SetInformer();
}

void CalendarLevelsProvider::CollectUnclaimedRewardsAmount() {
    // CheckMonthClaimRewards adds to this number, so without the reset a second count would come
    // on top of the first.
    Model().CalendarUnclaimedRewards = 0;
    CheckMonthClaimRewards(_nowDate);
}

void CalendarLevelsProvider::SetInformer() {
    const Handle<BottomPanelView> bar = _scene.TryGetObject<BottomPanelView>();
    // The bar may not be in the scene; the mark is then left for a later call.
    if (!bar || !bar->DailyButton) return;
    const PlayerModel& model = Model();
    // There is news until today's calendar has been seen, and for as long as a gift waits. A
    // locked calendar shows no mark in either case.
    const bool hasNews = model.LastSeenCalendarDay != GetCurrentDay() || model.CalendarUnclaimedRewards > 0;
    bar->DailyButton->ToggleInformer(CalendarUnlocked() && hasNews);
    bar->DailyButton->ShowDate(GetMonthNameTerm(_nowDate.Month(), false), _nowDate.Day());
}

int CalendarLevelsProvider::GetRemainingSeconds() const {
    // At 23:00 local time this gives 3600. It turns negative once midnight has passed, which is
    // the sign for OnSecondTick to move the day on.
    return _newDay - _timeProvider.GetLocalTimeStamp();
}

/// The last second before the day moves on reads zero; past midnight, until it has moved on, there is none to show.
std::string CalendarLevelsProvider::GetTimer() const {
    const int seconds = GetRemainingSeconds();
    return seconds >= 0 ? NumberExtensions::ToTimer(seconds) : std::string();
}

std::string CalendarLevelsProvider::GetTodayLevel() const {
    const List<std::string> levels = GetMonthLevels(_nowDate);
    // Days count from one and the list from zero. A month that is not loaded, or a list too short,
    // gives an empty string.
    return levels.GetOr(_nowDate.Day() - 1);
}

bool CalendarLevelsProvider::IsTodayCompleted() const {
    return Model().CompletedCalendarDays.Contains(GetCurrentDay());
}

Ref<LevelStartData> CalendarLevelsProvider::GetLevelStartDataForToday() const {
    const std::string level = GetTodayLevel();
    // Callers get null when today has no level to start.
    if (level.empty()) return nullptr;
    const auto data = New<LevelStartData>();
    data->LevelId = level;
    data->Type = LevelType::Calendar;
    data->StartSource = "start_source_daily_continue";
    data->IsTodayCalendar = true;
    data->CalendarMonth = GetMonthAsset(_nowDate);
    data->CalendarDateTime = _nowDate;
    return data;
}

std::string CalendarLevelsProvider::GetDailyMonthTerm() const {
    return GetMonthNameTerm(_nowDate.Month(), false);
}

std::string CalendarLevelsProvider::GetDailyDay() const {
    return std::to_string(_nowDate.Day());
}

bool CalendarLevelsProvider::CalendarUnlocked() const {
    const Ref<AnyLevelsCompleted>& condition = Config().UnlockCondition;
    // A config without a condition leaves the calendar locked, and GetLevelsCompletedCondition
    // then gives zero.
    return condition && ScriptableEventsExtensions::CheckCondition(condition, _factory);
}

int CalendarLevelsProvider::GetLevelsCompletedCondition() const {
    const Ref<AnyLevelsCompleted>& condition = Config().UnlockCondition;
    return condition ? condition->LevelsCompleted : 0;
}

const MonthConfigData* CalendarLevelsProvider::GetMonth(DateTime date) const {
    // Null when the config has no such month. The pointer should not be kept across a config
    // change, as RefreshMonthHash clears the map.
    return _monthHash.Find(FirstOfMonth(date).DayNumber());
}

Ref<MonthLevelsData> CalendarLevelsProvider::GetMonthAsset(DateTime date) const {
    const MonthConfigData* month = GetMonth(date);
    // Null stands for two cases: a month the config does not have, and one that is not loaded yet.
    return month ? LoadedMonths.GetOr(month->MonthAsset) : nullptr;
}

List<std::string> CalendarLevelsProvider::GetMonthLevels(DateTime date) const {
    const Ref<MonthLevelsData> month = GetMonthAsset(date);
    return month ? month->Levels : List<std::string>();
}

DateTime CalendarLevelsProvider::MinMonth() const {
    if (!DateTime::IsValid(_minMaxDates.MinYear, _minMaxDates.MinMonth, 1)) return {};
    return {_minMaxDates.MinYear, _minMaxDates.MinMonth, 1};
}

CalendarIndexData CalendarLevelsProvider::GetPrevMonth(DateTime monthDate) const {
    // Steps over gaps in the config: with January and April alone, the month before April is
    // January. With nothing earlier, the result is left not valid.
    for (DateTime month = FirstOfMonth(monthDate).AddMonths(-1); month >= MinMonth(); month = month.AddMonths(-1)) {
        if (const MonthConfigData* config = GetMonth(month)) return Found(month, *config);
    }
    return {};
}

CalendarIndexData CalendarLevelsProvider::GetNextMonth(DateTime monthDate) const {
    // Bounded by today, so months to come cannot be reached: on 17 March the first of March passes
    // and the first of April does not.
    for (DateTime month = FirstOfMonth(monthDate).AddMonths(1); month <= _nowDate; month = month.AddMonths(1)) {
        if (const MonthConfigData* config = GetMonth(month)) return Found(month, *config);
    }
    return {};
}

DateTime CalendarLevelsProvider::GetClosestDate(DateTime date) const {
    const DateTime min = MinMonth();
    const DateTime current = FirstOfMonth(_nowDate);
    DateTime back = FirstOfMonth(date);
    DateTime forward = back;
    while (back >= min || forward <= current) {
        // Searches outwards one month at a time on both sides, the earlier side first. From May,
        // with March and July both two months away, March is taken.
        if (GetMonth(back)) return back;
        if (GetMonth(forward)) return forward;
        back = back.AddMonths(-1);
        forward = forward.AddMonths(1);
    }
    return {};
}

const MonthConfigData* CalendarLevelsProvider::GetClosestMonth(DateTime date) const {
    const DateTime closest = GetClosestDate(date);
    // A default date is how GetClosestDate says that it found nothing.
    return closest == DateTime() ? nullptr : GetMonth(closest);
}

MonthCompleteData CalendarLevelsProvider::GetMonthProgress(DateTime date) const {
    const DateTime first = FirstOfMonth(date);
    const int total = DaysInMonth(first);
    return {CountCompletedDays(total, first), total};
}

int CalendarLevelsProvider::CountCompletedDays(int daysInMonth, DateTime startDate) const {
    const HashSet<int>& completed = Model().CompletedCalendarDays;
    const int first = startDate.DayNumber();
    int count = 0;
    // The end is left out: a month of 30 days that starts on day 1000 covers days 1000 to 1029.
    for (int day = first; day < first + daysInMonth; ++day) count += completed.Contains(day) ? 1 : 0;
    return count;
}

std::string CalendarLevelsProvider::GetMonthNameTerm(int month, bool full) const {
    const CalendarLevelsConfig& c = Config();
    const std::array<const std::string*, 12> fullTerms{&c.JanTerm,  &c.FebTerm,  &c.MarTerm,  &c.AprTerm,
                                                       &c.MayTerm,  &c.JuneTerm, &c.JulyTerm, &c.AugTerm,
                                                       &c.SeptTerm, &c.OctTerm,  &c.NovTerm,  &c.DecTerm};
    const std::array<const std::string*, 12> shortTerms{
        &c.JanShortTerm,  &c.FebShortTerm, &c.MarShortTerm,  &c.AprShortTerm, &c.MayShortTerm, &c.JuneShortTerm,
        &c.JulyShortTerm, &c.AugShortTerm, &c.SeptShortTerm, &c.OctShortTerm, &c.NovShortTerm, &c.DecShortTerm};
    // Checked before the table is indexed; March, month 3, reads entry 2, and a number outside 1
    // to 12 gives an empty term.
    if (month < 1 || month > 12) return {};
    return *(full ? fullTerms : shortTerms)[month - 1];
}

std::string CalendarLevelsProvider::GetMonthDateText(DateTime date) const {
    return Format("{0} {1}", Localization::Translate(GetMonthNameTerm(date.Month(), true)), date.Year());
}

DateTime CalendarLevelsProvider::GetLevelDate(const std::string& levelId) const {
    for (const auto& [id, month] : LoadedMonths) {
        // The place in the list is the offset from the first of the month, so index 4 in March's
        // list means 5 March.
        const int index = month->Levels.IndexOf(levelId);
        if (index < 0) continue;
        const DateTime* first = _monthToDateMap.Find(id);
        // A month without a known date gives the same default date as a level that was not found.
        return first ? first->AddDays(index) : DateTime();
    }
    return {};
}

int CalendarLevelsProvider::GetLevelDay(const std::string& levelId) const {
    const DateTime date = GetLevelDate(levelId);
    // Turns the default date into -1, which CompleteLevel and GetCompletedLevelsIds rely on as the
    // mark of an unknown day.
    return date == DateTime() ? -1 : date.DayNumber();
}

bool CalendarLevelsProvider::IsLevelCompleted(const std::string& levelId) const {
    return Model().CompletedCalendarDays.Contains(GetLevelDay(levelId));
}

/// A level that no loaded month holds is recorded as day -1, which no day shows.
void CalendarLevelsProvider::CompleteLevel(const std::string& levelId) {
    Model().CompletedCalendarDays.Add(GetLevelDay(levelId));
}

std::string CalendarLevelsProvider::GetLevelMonthName(const std::string& levelId) const {
    return Localization::Translate(GetLevelMonthTerm(levelId));
}

std::string CalendarLevelsProvider::GetLevelMonthTerm(const std::string& levelId) const {
    return GetMonthNameTerm(GetLevelDate(levelId).Month(), true);
}

std::string CalendarLevelsProvider::GetLevelDayString(const std::string& levelId) const {
    return std::to_string(GetLevelDate(levelId).Day());
}

// Languages put the day first, or the month in another case, so each has its own order and its months' forms in a
// date; a month without such a form is named as on its own. The day picks the date's form, for the French "1er".
std::string CalendarLevelsProvider::GetLevelDateText(const std::string& levelId) const {
    return GetDateText(GetLevelDate(levelId));
}

std::string CalendarLevelsProvider::GetDateText(DateTime date) const {
    const std::string term = GetMonthNameTerm(date.Month(), true);
    const std::string inDate = term + ".in_date";
    const std::string month = Localization::Translate(Localization::HasTerm(inDate) ? inDate : term);
    // The month is passed first and the day second, whatever order the language's pattern puts
    // them in.
    return Format(Localization::TranslateFor("calendar.date", date.Day()), month, date.Day());
}

// Works back from won days to level ids. Days recorded as -1 and days whose month is not loaded
// are left out, so fewer ids than wins may come back. The buffer is added to, not emptied.
void CalendarLevelsProvider::GetCompletedLevelsIds(List<std::string>& levelsBuffer) const {
    for (const int day : Model().CompletedCalendarDays) {
        const DateTime date = DateTime::FromDayNumber(day);
        if (day < 0) continue;
        const std::string level = GetMonthLevels(date).GetOr(date.Day() - 1);
        if (!level.empty()) levelsBuffer.Add(level);
    }
}

const List<bool>* CalendarLevelsProvider::GetClaimData(const std::string& monthId) const {
    // Null until a first gift of that month has been claimed, which CountClaimableGifts takes as
    // nothing claimed.
    return Model().CalendarClaimedRewards.Find(monthId);
}

void CalendarLevelsProvider::ClaimReward(const std::string& monthId, int index) {
    // The list is filled up to three flags, for the small gift, the medium one and the one for the
    // whole month, so the index has to be from 0 to 2.
    List<bool>& claimed = Model().CalendarClaimedRewards[monthId];
    while (claimed.Count() < 3) claimed.Add(false);
    claimed[index] = true;
}

int CalendarLevelsProvider::CountClaimableGifts(int completed, int daysInMonth, const List<bool>* claimed) {
    // A missing list, or one too short, counts as not claimed.
    const auto isClaimed = [claimed](int index) { return claimed && claimed->GetOr(index); };
    int count = 0;
    if (completed >= SmallGiftDays && !isClaimed(0)) ++count;
    if (completed >= MediumGiftDays && !isClaimed(1)) ++count;
    // The last gift asks for the month's real length, so February needs fewer days than March. If
    // all three marks are reached and the first gift is claimed, the count is 2.
    if (completed >= daysInMonth && !isClaimed(2)) ++count;
    return count;
}

void CalendarLevelsProvider::CheckMonthClaimRewards(DateTime date) {
    const DateTime min = MinMonth();
    for (DateTime month = FirstOfMonth(date); month >= min; month = month.AddMonths(-1)) {
        const Ref<MonthLevelsData> asset = GetMonthAsset(month);
        // Ends the whole walk, not just this month. With March and February loaded, January not
        // and December loaded, only March and February are counted.
        if (!asset) return;
        const int days = DaysInMonth(month);
        Model().CalendarUnclaimedRewards +=
            CountClaimableGifts(CountCompletedDays(days, month), days, GetClaimData(asset->ID()));
    }
}

bool CalendarLevelsProvider::CanLoadRemoteMonth(const std::string& monthId) const {
    const std::string bundle = AssetProviderUtils::GetMonthPrefix(monthId);
    if (!_assets.HasKey(bundle)) return false;
    // A bundle that is known and not yet loaded can be fetched; once it is loaded, the answer
    // rests on whether the month counts as a remote asset.
    return _assets.IsRemoteAsset(monthId) || !_assets.IsRemoteAssetLoaded(bundle);
}

Promise<> CalendarLevelsProvider::LoadRemoteMonthWithPopup(const std::string& monthId) {
    // One download runs at a time. A request made meanwhile, even for another month, gets the
    // promise of the one under way.
    if (_loadPromise) return _loadPromise;
    const std::string bundle = AssetProviderUtils::GetMonthPrefix(monthId);
    // Nothing is left to fetch, so the caller goes on at once and no window opens.
    if (_assets.IsRemoteAssetLoaded(bundle)) return Promise<>::Resolved();

    if (!ConnectionCheckUtil::LastCheckHadInternet()) {
        _assets.SendBundleLoadStartFail(bundle, "no_internet");
        const Handle<SpawnOverlaysContainer> overlays = _scene.TryGetObject<SpawnOverlaysContainer>();
        // Without a connection no download starts and _loadPromise stays empty, so the next
        // request begins afresh. The promise returned is that of the notice.
        return _noInternetView.ShowDownload(overlays ? overlays->RectTransform : Handle<Node>(), false);
    }

    OnDownloadMonth.Raise(true, monthId);
    _loadPromise = Promise<>::Pending();
    // Kept apart from the member, which DownloadMonth clears at its end, possibly before this
    // method returns.
    const Promise<> done = _loadPromise;
    DownloadMonth(monthId, done);
    return done;
}

/// A failed download is logged and ends like a finished one, so that the window closes and it can be tried again.
Promise<> CalendarLevelsProvider::DownloadMonth(std::string monthId, Promise<> done) {
    // Carried out of the catch block, because C++ does not allow co_await inside a handler and
    // closing the window has to be awaited.
    Error failure;
    bool isWindowUp = false;
    try {
        co_await _downloadView.ShowDownload();
        // Set once the window has opened, so that a failure while opening it does not lead to
        // waiting for a close.
        isWindowUp = true;
        const Ref<BundleHandleData> download =
            co_await _assets.LoadRemoteBundle(AssetProviderUtils::GetMonthPrefix(monthId));
        // Without a running download there is nothing to show progress for, and the month is
        // loaded straight away.
        if (download && download->Handle) {
            _downloadView.SetHandle(download);
            co_await _downloadView.WaitForDownload();
            // A failed status is thrown, so that it meets the same handler as a failed load.
            if (download->Status() == OperationStatus::Failed) download->Exception().Throw();
        }
        const Ref<MonthLevelsData> month = co_await _assets.Load<MonthLevelsData>(monthId);
        LoadedMonths.Set(month->ID(), month);
    } catch (const std::exception&) {
        failure = Error::Current();
        LogFailure("Downloading month for calendar: ", failure);
    }

    if (isWindowUp) {
        _downloadView.InitClose();
        co_await _downloadView.WaitForClose();
    }
    OnDownloadMonth.Raise(false, monthId);
    // Cleared before the promise is settled, so that whoever waited on it can start another
    // download at once.
    _loadPromise = nullptr;
    if (failure) {
        // The window and the event end alike in both cases; the promise is what tells the waiting
        // caller of a failure.
        done.Reject(failure);
    } else {
        done.Resolve();
    }
}

}  // namespace Code

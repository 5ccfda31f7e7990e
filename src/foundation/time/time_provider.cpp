/*
 * Game time is an estimated UTC start of the run, plus the seconds the boot clock has counted
 * since, plus an offset. Initialize() makes the first estimate from the saved values or the
 * device's clock, and a successful network answer later replaces it. Both go through
 * UpdateEstimate(), which also saves what the next run starts from. Tick() gathers frame times
 * into seconds and raises the events.
 */
#include "foundation/time/time_provider.h"

#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "foundation/time/online_time_provider.h"
#include "foundation/utils/math_extensions.h"
#include "foundation/utils/number_extensions.h"
#include "foundation/utils/promise_extensions.h"
#include "platform/preferences.h"

namespace Code {
namespace {

namespace Preferences = Platform::Preferences;
using MathExtensions::SaturateToInt;

constexpr const char* TimezoneOffset = "TimeZoneOffset";
constexpr const char* SavedUtcTimeStampKey = "SavedUtcTimeStamp";
constexpr const char* DeviceUpTimeKey = "DeviceUpTime";
constexpr const char* DeviceBootIdKey = "DeviceBootId";

Static<int> CachedTime(0);

int LoadFirstLaunchOffset() {
    // The offset is written on the first launch only; later runs read it back, so a change of time
    // zone does not move game time.
    if (!Preferences::HasKey(TimezoneOffset)) {
        Preferences::SetInt(TimezoneOffset, TimeProvider::GetCurrentTimeZoneOffset());
        Preferences::Save();
    }
    return Preferences::GetInt(TimezoneOffset);
}

bool BootIdChanged() {
    const std::string saved = Preferences::GetString(DeviceBootIdKey);
    // An id missing on either side counts as no change, which leaves the decision to the uptime
    // check in EstimateUtc().
    return !saved.empty() && !Clock::BootId().empty() && saved != Clock::BootId();
}

/// Until the device restarts, its boot clock carries the last estimate forward, whatever the wall clock is set to.
int EstimateUtc() {
    const int64_t bootTime = TimeProvider::GetElapsedTimeSinceLastBoot();
    // A negative difference means that the boot clock has started over. Otherwise, with 1000000
    // saved at uptime 500 and an uptime of 800 now, the estimate is 1000300.
    const int64_t sinceSaved = bootTime - Preferences::GetInt(DeviceUpTimeKey);
    const bool sameBoot = Preferences::HasKey(SavedUtcTimeStampKey) && sinceSaved >= 0 && !BootIdChanged();
    if (!sameBoot) return TimeProvider::GetUnixTime();
    return SaturateToInt(Preferences::GetInt(SavedUtcTimeStampKey) + sinceSaved);
}

}  // namespace

REGISTER_SERVICE(TimeProvider);

TimeProvider::TimeProvider() {
    Localization::OnLanguageChanged().Connect(this, OnCountdowns);
}

Promise<> TimeProvider::Initialize() {
    // The flag is set before any work, so a second call cannot load the values or ask the network
    // again.
    if (std::exchange(_isInitialized, true)) return Promise<>::Resolved();
    _savedOffset = LoadFirstLaunchOffset();
    UpdateEstimate(EstimateUtc());
    return PromiseExtensions::Forget(CorrectFromNetwork());
}

int TimeProvider::GetTimeStamp(int offset) const {
    // The sum is made in 64 bits, so that it is clamped to the range of int instead of
    // overflowing.
    return SaturateToInt(int64_t{_openUtcTimeStamp} + RunSeconds() + offset);
}

int TimeProvider::GetCachedTimestamp() {
    return *CachedTime;
}

int TimeProvider::GetCooldownTimestamp(int seconds) const {
    return SaturateToInt(int64_t{GetTimeStamp()} + seconds);
}

int TimeProvider::GetTimeSpan(DateTime dateTime) const {
    return SaturateToInt(GetDateTime() - dateTime);
}

double TimeProvider::GetRemainingSeconds(DateTime dateTime) const {
    return static_cast<double>(std::abs(GetDateTime() - dateTime));
}

std::string TimeProvider::GetTimer(DateTime dateTime) const {
    return NumberExtensions::ToTimer(TruncateToInt(GetRemainingSeconds(dateTime)));
}

bool TimeProvider::IsInInterval(int timeStamp, int days) const {
    // A moment still ahead gives a negative difference and so counts as inside the interval.
    return GetDateTime() - DateTime::FromUnix(timeStamp) <= int64_t{days} * SecondsPerDay;
}

int TimeProvider::GetElapsedTimeSinceLastBoot() {
    return TruncateToInt(Clock::BootSeconds());
}

int TimeProvider::GetUnixTime() {
    return TruncateToInt(Clock::UtcSeconds());
}

int TimeProvider::GetCurrentTimeZoneOffset() {
    return Clock::TimeZoneOffsetSeconds();
}

void TimeProvider::Tick() {
    OnEveryTick.Raise();
    // Real seconds: a long frame counts in full, and the game's time scale has no say.
    if (_elapsed < 1) {
        _elapsed += Time::UnscaledDeltaTime();
        return;
    }
    // The fraction is kept, 1.02 becoming 0.02, so that the leftovers of frames do not add up to a
    // drift.
    _elapsed = Repeat(_elapsed, 1);
    _localOffset = GetCurrentTimeZoneOffset();
    *CachedTime = GetTimeStamp();
    // The cached time is stored before this, so handlers that read GetCachedTimestamp() get the
    // new second.
    OnEverySecond.Raise();
    OnCountdowns.Raise();
}

Promise<> TimeProvider::CorrectFromNetwork() {
    const OnlineTimeResult answer = co_await _onlineTimeProvider.GetOnlineTime();
    // A failed answer leaves the first estimate in force.
    if (answer.Success) UpdateEstimate(SaturateToInt(answer.OnlineDateTimeUtc.Unix()));
}

void TimeProvider::UpdateEstimate(int utcTimeStamp) {
    // Taking off the seconds already run makes start plus run equal the given time: 1000300
    // learned 20 seconds in puts the start at 1000280.
    _openUtcTimeStamp = SaturateToInt(int64_t{utcTimeStamp} - RunSeconds());
    _localOffset = GetCurrentTimeZoneOffset();
    // EstimateUtc() reads these three values as one set, so they have to be written together.
    Preferences::SetInt(SavedUtcTimeStampKey, utcTimeStamp);
    Preferences::SetInt(DeviceUpTimeKey, GetElapsedTimeSinceLastBoot());
    Preferences::SetString(DeviceBootIdKey, Clock::BootId());
}

int TimeProvider::RunSeconds() const {
    // The maximum keeps time from running backwards if the boot clock reads lower than before. The
    // field is mutable because const readings update it.
    _lastRealTime = std::max(_lastRealTime, GetElapsedTimeSinceLastBoot() - _openBootTime);
    return _lastRealTime;
}

}  // namespace Code

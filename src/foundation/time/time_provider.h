#pragma once

#include "engine/core/date_time.h"
#include "foundation/injection/service.h"

namespace Code {

class OnlineTimeProvider;

/// The game's only clock, in whole Unix seconds. Game time is UTC shifted by the time zone of the first launch.
/// It is estimated once a run, corrected from the network, and never follows the device's wall clock afterwards.
class TimeProvider : public Service, public ITickable, public IPausable {
public:
    /// Raised at most once a frame: seconds missed in the background are not made up for.
    Event<> OnEverySecond;
    /// Raised after each OnEverySecond and at a change of language. What writes a countdown listens to this rather
    /// than to OnEverySecond, so that its units are the new language's as soon as the other words are. Its handlers
    /// write texts and nothing else: what a moment pays, restores, ends or saves waits for OnEverySecond, since a
    /// change of language comes between two seconds.
    Event<> OnCountdowns;
    Event<> OnEveryTick;

    TimeProvider();

    /// Readings are valid at once. Resolves when the network has answered or failed; a second call does not wait.
    Promise<> Initialize();

    int GetTimeStamp() const { return GetTimeStamp(_savedOffset); }
    int GetTimeStamp(int offset) const;
    /// Shifted by the time zone that the device is in now.
    int GetLocalTimeStamp() const { return GetTimeStamp(_localOffset); }
    /// Game time, read as local time and converted to UTC.
    int GetUniversalTimeStamp() const { return GetTimeStamp(_savedOffset - GetCurrentTimeZoneOffset()); }
    DateTime GetDateTime() const { return DateTime::FromUnix(GetTimeStamp()); }
    DateTime GetLocalDateTime() const { return DateTime::FromUnix(GetLocalTimeStamp()); }
    /// Game time at the last OnEverySecond; 0 before the first.
    static int GetCachedTimestamp();

    int GetCooldownTimestamp(int seconds) const;
    /// The seconds since that moment; negative while it lies ahead.
    int GetTimeSpan(int timeStamp) const { return GetTimeSpan(DateTime::FromUnix(timeStamp)); }
    int GetTimeSpan(DateTime dateTime) const;
    /// The distance to that moment, on whichever side of now it lies.
    double GetRemainingSeconds(DateTime dateTime) const;
    std::string GetTimer(int timeStamp) const { return GetTimer(DateTime::FromUnix(timeStamp)); }
    std::string GetTimer(DateTime dateTime) const;
    /// Whether the moment is no more than that many days ago.
    bool IsInInterval(int timeStamp, int days) const;
    bool IsTimePassed(int timeStamp) const { return timeStamp < GetTimeStamp(); }

    static int GetElapsedTimeSinceLastBoot();
    static int GetUnixTime();
    static int GetCurrentTimeZoneOffset();

    void Tick() override;
    void Pause() override {}
    void Unpause() override { _localOffset = GetCurrentTimeZoneOffset(); }

private:
    Promise<> CorrectFromNetwork();
    void UpdateEstimate(int utcTimeStamp);
    int RunSeconds() const;

    OnlineTimeProvider& _onlineTimeProvider = Inject();

    const int _openBootTime = GetElapsedTimeSinceLastBoot();
    /// The estimated UTC at which the run began.
    int _openUtcTimeStamp = 0;
    int _savedOffset = 0;
    int _localOffset = 0;
    mutable int _lastRealTime = 0;
    float _elapsed = 0;
    bool _isInitialized = false;
};

}  // namespace Code

/*
 * Works out, for each kind of reminder, whether it is wanted and at what moment it falls due. A
 * record struct carries the settings of one kind, and the provider after it reads them through
 * Data. The clock-based providers answer yes at once, the quest nudges first look at the player's
 * daily quest progress, and the event provider weighs the saved event records against the
 * activation times it gets from the events observer.
 */
#include "ui/notifications/notification_time_provider.h"

#include "events/event_info.h"
#include "events/events_observer.h"
#include "events/quests/daily_quest_progress.h"
#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/register_kind.h"

namespace Code {
namespace {

// The product is formed in 64 bits, so a large count of hours does not overflow an int. Negative
// hours step back, which WarningTime relies on.
DateTime AddHours(DateTime time, int hours) {
    return time.AddSeconds(int64_t{hours} * SecondsPerHour);
}

/// For the reminders that depend on nothing but the clock.
template <class T>
class AlwaysWanted : public LocalNotificationTimeProvider<T> {
protected:
    bool NeedNotification() override { return true; }
    DateTime Now() const { return _time.GetDateTime(); }

private:
    TimeProvider& _time = Inject();
};

struct MinutesDelay : ICILocalNotificationTimeProviderData {
    int Minutes = 0;
    RECORD(Minutes);
};

class MinutesDelayProvider : public AlwaysWanted<MinutesDelay> {
    DateTime GetNotificationTime() override { return Now().AddSeconds(int64_t{Data.Minutes} * SecondsPerMinute); }
};

struct HoursDelay : ICILocalNotificationTimeProviderData {
    int Hours = 0;
    RECORD(Hours);
};

class HoursDelayProvider : public AlwaysWanted<HoursDelay> {
    DateTime GetNotificationTime() override { return AddHours(Now(), Data.Hours); }
};

struct FixedHour : ICILocalNotificationTimeProviderData {
    int StartHour = 0;
    int DayDelay = 0;
    RECORD(StartHour, DayDelay);
};

class FixedHourTimeProvider : public AlwaysWanted<FixedHour> {
    // Date drops the time of day before the hour is added. At 15:30 on the 10th, a DayDelay of 1
    // and a StartHour of 9 give 09:00 on the 11th.
    DateTime GetNotificationTime() override { return AddHours(Now().AddDays(Data.DayDelay).Date(), Data.StartHour); }
};

/// For the nudges about today's quests, which come today or not at all.
template <class T>
class QuestNudge : public LocalNotificationTimeProvider<T> {
protected:
    // The hour is counted from today's local midnight and is not moved to tomorrow once it has
    // passed: with a StartHour of 18 the answer is 18:00 today, whether asked at 14:20 or at
    // 21:00.
    DateTime GetNotificationTime() override { return AddHours(_time.GetLocalDateTime().Date(), this->Data.StartHour); }

    // One quest with any progress is enough, finished or not.
    bool AnyQuestBegun() const {
        return _playerData.Model().DailyQuestProgress.Any([](const auto& quest) { return quest->Current > 0; });
    }
    bool AllQuestsComplete() const {
        return _playerData.Model().DailyQuestProgress.All(
            [](const auto& quest) { return quest->Current >= quest->Target; });
    }

private:
    TimeProvider& _time = Inject();
    PlayerDataController& _playerData = Inject();
};

struct DailyNew : ICILocalNotificationTimeProviderData {
    int StartHour = 0;
    RECORD(StartHour);
};

class DailyNewTimeProvider : public QuestNudge<DailyNew> {
    bool NeedNotification() override { return !AnyQuestBegun(); }
};

struct DailyComplete : ICILocalNotificationTimeProviderData {
    int StartHour = 0;
    RECORD(StartHour);
};

class DailyCompleteTimeProvider : public QuestNudge<DailyComplete> {
    // Quests at 3 of 3 and 0 of 5 want this nudge. At 0 of 3 and 0 of 5 nothing has begun, so
    // DailyNewTimeProvider speaks instead; the two are never wanted together.
    bool NeedNotification() override { return AnyQuestBegun() && !AllQuestsComplete(); }
};

/// Announces an event's start, or warns of its end.
struct EventDuration : ICILocalNotificationTimeProviderData {
    std::string GameEvent;
    bool OnStart = false;
    int HoursBeforeEnd = 0;
    RECORD(GameEvent, OnStart, HoursBeforeEnd);
};

class EventDurationProvider : public LocalNotificationTimeProvider<EventDuration> {
    bool NeedNotification() override {
        const Ref<EventInfo> running = FindActiveRecord();
        // A start is announced while the player has no active record of the event and its
        // conditions hold. An end is warned of while such a record exists and the moment of the
        // warning still lies ahead.
        if (Data.OnStart) return !running && _events.CheckEventConditions(Data.GameEvent);
        return running && _time.GetDateTime() < WarningTime(running->EndUnixSeconds);
    }

    DateTime GetNotificationTime() override {
        const EventActivationData activation = _events.GetEventActivationByGameId(Data.GameEvent);
        return Data.OnStart ? DateTime::FromUnix(activation.StartSeconds) : WarningTime(activation.EndSeconds);
    }

    // An event that ends at 20:00 with a HoursBeforeEnd of 3 is warned of at 17:00.
    DateTime WarningTime(int endSeconds) const {
        return AddHours(DateTime::FromUnix(endSeconds), -Data.HoursBeforeEnd);
    }

    // Empty entries are skipped before their fields are read. The callers take an empty result to
    // mean that the event is not running.
    Ref<EventInfo> FindActiveRecord() const {
        return _playerData.Model().Events.Values().FindOr([this](const Ref<EventInfo>& info) {
            return info && info->GameEventId == Data.GameEvent && info->Status == EventStatus::Active;
        });
    }

    TimeProvider& _time = Inject();
    PlayerDataController& _playerData = Inject();
    EventsObserver& _events = Inject();
};

// The classes above are local to this file and cannot be named elsewhere, so a new kind needs its
// own line here.
REGISTER_SCRIPTED_KIND(MinutesDelayProvider);
REGISTER_SCRIPTED_KIND(HoursDelayProvider);
REGISTER_SCRIPTED_KIND(FixedHourTimeProvider);
REGISTER_SCRIPTED_KIND(DailyNewTimeProvider);
REGISTER_SCRIPTED_KIND(DailyCompleteTimeProvider);
REGISTER_SCRIPTED_KIND(EventDurationProvider);

}  // namespace

}  // namespace Code

/*
 * Answers conditions about events from two sources: the scheduler's live entries and the player's
 * saved progress. Conditions on live events go through `ScheduleCondition`, which first drops
 * entries that have no event or model yet, and then, where asked, keeps the active ones of one
 * type. Conditions on a past run read the player's record by remote id instead, so they don't
 * depend on the event being loaded. Those on stages and levels join the two, looking up progress
 * by the remote id of a live entry.
 */
#include "events/book/book_event_progress.h"
#include "events/common/common_event_progress.h"
#include "events/event_data_model.h"
#include "events/event_info.h"
#include "events/events_observer.h"
#include "events/keys/common_keys_event_progress.h"
#include "events/lines/lines_event_progress.h"
#include "events/pass/pass_event_progress.h"
#include "events/travel/travel_event_progress.h"
#include "foundation/time/time_provider.h"
#include "scripted/conditions/any_levels_completed.h"
#include "scripted/conditions/player_condition.h"
#include "scripted/register_kind.h"

namespace Code::Scripted {

/// A condition on the events that the scheduler runs.
template <class T>
class ScheduleCondition : public PlayerCondition<T> {
protected:
    /// The entries whose event has been created from its asset.
    List<Ref<RuntimeEvent>> LoadedEvents() const {
        // Callers rely on this filter: they go through `Event` and `Model()` without checking them
        // again.
        return _observer.Events().Where([](const auto& entry) { return entry->Event && entry->Event->Model(); });
    }

    List<Ref<RuntimeEvent>> RunningEvents(EventDataType type) const {
        return LoadedEvents().Where([type](const Ref<RuntimeEvent>& entry) {
            return entry->Status == RuntimeEventStatus::Active && entry->Event->Model()->Type() == type;
        });
    }

    EventsObserver& _observer = Inject();
};

/// Whether an event of the type is loaded, whatever its status; or, with `IsEventActive` off, whether none is.
struct EventActive : IConditionData {
    EventDataType EventType{};
    bool IsEventActive = false;
    RECORD(EventType, IsEventActive);
};

class EventActiveCondition : public ScheduleCondition<EventActive> {
    bool Check() override {
        const auto isOfType = [this](const auto& entry) { return entry->Event->Model()->Type() == Data.EventType; };
        // Comparing the two flags covers both questions: with `IsEventActive` off, the condition
        // holds when no loaded event has the type.
        return LoadedEvents().Any(isOfType) == Data.IsEventActive;
    }
};
REGISTER_SCRIPTED_KIND(EventActiveCondition);

struct EventNotActive : IConditionData {
    EventDataType EventType{};
    RECORD(EventType);
};

class EventNotActiveCondition : public ScheduleCondition<EventNotActive> {
    // An event of the type that is loaded but not in the active status leaves this condition met,
    // while `EventActive` would count it.
    bool Check() override { return RunningEvents(Data.EventType).IsEmpty(); }
};
REGISTER_SCRIPTED_KIND(EventNotActiveCondition);

struct EventCompleted : IConditionData {
    std::string RemoteId;
    RECORD(RemoteId);
};

class EventCompletedCondition : public PlayerCondition<EventCompleted> {
    bool Check() override {
        const Ref<EventInfo> run = _playerData.TryGetEventInfo(Data.RemoteId);
        // An event without a record doesn't count as completed.
        return run && run->Status == EventStatus::NotActive;
    }
};
REGISTER_SCRIPTED_KIND(EventCompletedCondition);

/// Whether the event ended at least so long ago.
struct EventCooldown : IConditionData {
    std::string RemoteId;
    int Minutes = 0;
    RECORD(RemoteId, Minutes);
};

class EventCooldownCondition : public PlayerCondition<EventCooldown> {
    bool Check() override {
        const Ref<EventInfo> run = _playerData.TryGetEventInfo(Data.RemoteId);
        // The cooldown holds only after a recorded run has ended, so an event with no record fails
        // here rather than passing as long past.
        if (!run || run->Status != EventStatus::NotActive) return false;
        // Both sides are widened to 64 bits before the arithmetic, so that many minutes can't
        // overflow an int. With 90 minutes and an end at second 1000, it holds from second 6400
        // on.
        return int64_t{_time.GetTimeStamp()} - run->EndUnixSeconds >= int64_t{Data.Minutes} * SecondsPerMinute;
    }

    TimeProvider& _time = Inject();
};
REGISTER_SCRIPTED_KIND(EventCooldownCondition);

struct EventTypeBeenPlayed : IConditionData {
    EventDataType EventType{};
    RECORD(EventType);
};

class EventTypeBeenPlayedCondition : public PlayerCondition<EventTypeBeenPlayed> {
    bool Check() override { return Model().EventsBeenPlayed.Contains(Data.EventType); }
};
REGISTER_SCRIPTED_KIND(EventTypeBeenPlayedCondition);

struct PassEventStage : ComparisonConditionData {
    int Stage = 0;
    DERIVED_RECORD(ComparisonConditionData, Stage);
};

class PassEventStageCondition : public ScheduleCondition<PassEventStage> {
    bool Check() override {
        for (const Ref<RuntimeEvent>& entry : RunningEvents(EventDataType::PassEvent)) {
            const auto progress = Model().PassEventsProgress.GetOr(entry->RemoteID);
            // The first running pass event with saved progress decides alone; those without
            // progress are passed over. If none has any, the answer is false whatever the
            // comparison, even one that stage 0 would meet.
            if (progress) return Data.Holds(progress->Stage, Data.Stage);
        }
        return false;
    }
};
REGISTER_SCRIPTED_KIND(PassEventStageCondition);

/// Whether the last event with levels that runs on for more than `TimeRemaining` seconds has enough of them left.
struct DailyQuestEventWithRemainingTimeAndLevels : IConditionData {
    int TimeRemaining = 0;
    int NeedLevels = 0;
    RECORD(TimeRemaining, NeedLevels);
};

class DailyQuestEventWithRemainingTimeAndLevelsCondition
    : public ScheduleCondition<DailyQuestEventWithRemainingTimeAndLevels> {
    bool Check() override {
        bool enough = false;
        for (const Ref<RuntimeEvent>& entry : LoadedEvents()) {
            const std::optional<int> left = LevelsLeft(*entry);
            // An entry without levels of its own, or with too little time, leaves the answer found
            // so far as it stands.
            if (left && RunsLongEnough(*entry)) enough = *left >= Data.NeedLevels;
        }
        return enough;
    }

    bool RunsLongEnough(const RuntimeEvent& entry) const {
        const EventActivationData run = _observer.GetEventActivationByRemoteId(entry.RemoteID);
        // The end time is read only from a valid activation, and the limit itself is not enough:
        // with `TimeRemaining` at 3600, an event with exactly 3600 seconds to go fails.
        return run.Valid && int64_t{run.EndSeconds} - TimeProvider::GetCachedTimestamp() > Data.TimeRemaining;
    }

    /// Nothing for a kind of event that has no levels of its own.
    std::optional<int> LevelsLeft(const RuntimeEvent& entry) const {
        // The member pointer picks the completed entries out of each kind's progress, so one
        // lambda serves them all: 30 levels with 12 completed leave 18. An event without progress
        // gives 0 rather than nothing, so it still takes part in the answer.
        const auto left = [&](const auto& progressByEvent, auto completed) {
            const auto progress = progressByEvent.GetOr(entry.RemoteID);
            return progress ? entry.Event->GetTotalLevels() - ((*progress).*completed).Count() : 0;
        };
        using enum EventDataType;
        switch (entry.Event->Model()->Type()) {
            case CommonEvent: return left(Model().CommonEventProgress, &CommonEventProgress::CompletedLevels);
            case BookEvent: return left(Model().BookEventsProgress, &BookEventProgress::CompletedLevels);
            case TravelEvent: return left(Model().TravelEventsProgress, &TravelEventProgress::CompletedLevels);
            case LinesEvent: return left(Model().LinesEventsProgress, &LinesEventProgress::CompletedLevels);
            case CommonKeysEvent:
                return left(Model().CommonKeysEventProgress, &CommonKeysEventProgress::CompletedLevelsKeys);
            default: return std::nullopt;
        }
    }
};
REGISTER_SCRIPTED_KIND(DailyQuestEventWithRemainingTimeAndLevelsCondition);

}  // namespace Code::Scripted

#pragma once

#include "events/game_event.h"

namespace Code {

enum class RuntimeEventStatus {
    Disabled,
    Active,
    NeedToTellEventToCleanup,
    WaitingForEventToBeDisabled,
    NeedsToBeDisabled
};

/// The scheduler's entry for one record of the schedule.
struct RuntimeEvent {
    RuntimeEventStatus Status{};
    std::string GameEventID;
    std::string RemoteID;
    Ref<IGameEvent> Event;
};

/// What an activation rule says of one moment. Times are seconds of the game clock.
struct EventActivationData {
    bool Valid = false;
    bool CanBeRepeated = false;
    int Cooldown = 0;
    bool IsActive = false;
    int EndSeconds = 0;
    int StartSeconds = 0;
    int IntervalStart = 0;
    int IntervalEnd = 0;
};

/// Starts and stops every timed event and offer.
// UNFINISHED: the scheduler itself
class EventsObserver : public Service {
public:
    /// Raised with true as an event's download starts and with false as it ends, and with the event's id.
    Event<bool, std::string> OnLoadEvent;
    std::string ActiveEventsString;

    void Initialize() {}
    void RefreshEventsAfterRemoteSave() {}

    const List<Ref<RuntimeEvent>>& Events() const { return _events; }
    /// The running events of one class, in the order of the entries.
    template <class Kind>
    List<Ref<Kind>> Running() const {
        List<Ref<Kind>> running;
        for (const Ref<RuntimeEvent>& entry : _events) {
            if (const Ref<Kind> event = entry->Event.As<Kind>()) running.Add(event);
        }
        return running;
    }
    EventActivationData GetEventActivationByGameId(const std::string& /*gameEventId*/) const { return {}; }
    /// False for an event that is not scheduled.
    bool CheckEventConditions(const std::string& /*gameEventId*/) const { return false; }
    EventActivationData GetEventActivationByRemoteId(const std::string& /*remoteId*/) const { return {}; }

private:
    List<Ref<RuntimeEvent>> _events;
};

}  // namespace Code

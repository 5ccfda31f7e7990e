#pragma once

#include "content/configs/combined_events_list.h"
#include "events/game_event.h"
#include "events/schedule/activation.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class PlayerDataController;
class ScriptableEventsFactory;
class TimeProvider;
enum class EventDataType;
struct EventData;
struct LoadingEvent;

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
    /// Null until the run's asset has loaded.
    Ref<IGameEvent> Event{};
    Ref<LoadingEvent> LoadData{};

    /// Once the run is over, tells its event once to clean up, and then asks on every pass whether it is done.
    void WindDown();
};

/// Starts and stops every timed event and offer, by walking the schedule once a second.
class EventsObserver : public Service {
public:
    /// Raised with true as an event's download starts and with false as it ends, and with the event's id.
    Event<bool, std::string> OnLoadEvent;
    /// The capitals of the running events' names, for analytics: "CCR/KSG".
    std::string ActiveEventsString;

    void Initialize();
    /// Makes the running events pick their progress up from the record that a cloud save has brought.
    void RefreshEventsAfterRemoteSave();

    const List<Ref<RuntimeEvent>>& Events() const { return _events; }
    /// Takes the loading of the running events' assets a step on, between the schedule's checks; true while one of
    /// them is still on its way.
    bool AdvanceLoading();
    /// Loads the running events' assets frame by frame, for at most that many frames, and then takes a pass of the
    /// schedule, which winds down the runs that ended while the game was closed; runs that this pass starts are loaded
    /// in the frames left.
    Promise<> LoadRunningEvents(int mostFrames);

    /// The running events of one class, in the order of the entries.
    template <class Kind>
    List<Ref<Kind>> Running() const {
        List<Ref<Kind>> running;
        for (const Ref<RuntimeEvent>& entry : _events) {
            if (const Ref<Kind> event = entry->Event.As<Kind>()) running.Add(event);
        }
        return running;
    }

    // All zeros, or false, for an event that is not scheduled.
    EventActivationData GetEventActivationByRemoteId(const std::string& remoteId) const;
    EventActivationData GetEventActivationByGameId(const std::string& gameEventId) const;
    bool CheckEventConditions(const std::string& gameEventId) const;
    bool TryGetEventDataByGameEventID(const std::string& gameEventId) const;

    /// Whether another event of that kind is winding down.
    bool HasEndingEvent(EventDataType type, const std::string& exceptRemoteId) const;
    /// Whether the event's next run would be under way by now, past the end of the run the player had: the player was
    /// away over that end, and what it had to say at its end is old news.
    bool HasNextRunBegun(const std::string& remoteId) const;
    EventActivationData GetActivationData(const EventData& record, DateTime now) const;

private:
    Ref<EventData> RecordOf(const std::string& remoteId) const;
    Ref<EventData> RecordOfGameEvent(const std::string& gameEventId) const;
    Ref<RuntimeEvent> EntryOf(const std::string& remoteId) const;
    Ref<RuntimeEvent> AddEntry(RuntimeEvent entry);

    void CheckSavedEvents();
    void CheckEvents();
    void ProcessConfigData(DateTime now);
    void FollowRule(RuntimeEvent& entry, const EventData& record, DateTime now);
    bool CanStart(const EventData& record, const EventActivationData& activation) const;
    bool OutlastsItsRun(const RuntimeEvent& entry, const EventData& record) const;
    void StartRun(RuntimeEvent& entry, const EventData& record, const EventActivationData& activation);
    void StoreRun(const RuntimeEvent& entry, const EventActivationData& activation);
    void EndRun(RuntimeEvent& entry);
    void CleanupEventsNotInConfig();

    void LoadAndInitEvents();
    void AdvanceLoad(RuntimeEvent& entry);
    void LoadOnceSized(const std::string& key, LoadingEvent& load);
    void CreateEvent(RuntimeEvent& entry, const Ref<EventDataModel>& data);
    std::string CacheEventsString() const;

    AssetProvider& _assetProvider = Inject();
    ConfigsProvider& _configsProvider = Inject();
    TimeProvider& _timeProvider = Inject();
    PlayerDataController& _playerDataController = Inject();
    ScriptableEventsFactory& _scriptableEventsFactory = Inject();

    List<Ref<RuntimeEvent>> _events;
    CombinedEventsList _allEventData;
    bool _modifiedEvents = false;
};

}  // namespace Code

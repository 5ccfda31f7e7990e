/*
 * Keeps a small state machine for each schedule record. Once a second CheckEvents compares the
 * records with the clock, the conditions and the saved runs, moves entries from status to status,
 * drops entries whose record has gone, and takes the loading of assets a step on. A run becomes
 * Active before its event object exists, so code here must cope with a null Event. The saved
 * EventInfo, keyed by remote id, carries a run across sessions. Adding an entry, or creating or
 * dropping an event, sets _modifiedEvents, which makes the next pass to finish rebuild the
 * analytics string.
 */
#include "events/events_observer.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "events/event_info.h"
#include "events/schedule/event_data.h"
#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "shop/offers/chained_offer_progress.h"

namespace Code {
namespace {

using enum RuntimeEventStatus;
using ScriptableEventsExtensions::CheckConditions;

/// True when it had an event to drop.
bool DropEvent(RuntimeEvent& entry) {
    entry.Status = Disabled;
    entry.LoadData = nullptr;
    // This reference keeps the event alive through Dispose and still answers the return value
    // after the entry has let go of it.
    const Ref<IGameEvent> event = entry.Event;
    if (event) event->Dispose(true);
    entry.Event = nullptr;
    return static_cast<bool>(event);
}

}  // namespace

REGISTER_SERVICE(EventsObserver);

// Event must be set before this is called. An event that completes its cleanup inside BeginCleanup
// passes both conditions in one call and ends at NeedsToBeDisabled; one that waits for the player
// stays at WaitingForEventToBeDisabled until a later pass.
void RuntimeEvent::WindDown() {
    if (Status == NeedToTellEventToCleanup || (Status == Active && Event->AskedToBeDisabled)) {
        // The status moves on first, so that no later pass calls BeginCleanup again.
        Status = WaitingForEventToBeDisabled;
        Event->NeedToCleanup = true;
        Event->BeginCleanup();
    }
    if (Status == WaitingForEventToBeDisabled && Event->CleanupComplete) Status = NeedsToBeDisabled;
}

void EventsObserver::Initialize() {
    _allEventData = {_configsProvider.EventsConfig, _configsProvider.OffersConfig,
                     _configsProvider.ScheduledCollectionsConfig};
    // Saved runs must be entered before the first pass. Otherwise the pass would add them as
    // Disabled, and could start them anew and count that start again, or never wind down one that
    // has ended meanwhile.
    CheckSavedEvents();
    CheckEvents();
    _timeProvider.OnEverySecond.Connect(this, &EventsObserver::CheckEvents);
}

void EventsObserver::RefreshEventsAfterRemoteSave() {
    for (const std::string& remoteId : _playerDataController.Model().Events.Keys()) {
        if (!EntryOf(remoteId)) _playerDataController.RemoveEvent(remoteId);
    }
    for (const Ref<RuntimeEvent>& entry : _events) {
        if (entry->Status != Active) continue;
        // Without a record, the run would seem to begin anew every second.
        if (!_playerDataController.TryGetEventInfo(entry->RemoteID)) {
            StoreRun(*entry, GetEventActivationByRemoteId(entry->RemoteID));
        }
        if (!entry->Event) continue;
        // False keeps the progress that the cloud save has just brought, whereas DropEvent passes
        // true.
        entry->Event->Dispose(false);
        entry->Event->Initialize();
    }
}

EventActivationData EventsObserver::GetEventActivationByRemoteId(const std::string& remoteId) const {
    const auto record = RecordOf(remoteId);
    return record ? GetActivationData(*record, _timeProvider.GetDateTime()) : EventActivationData{};
}

EventActivationData EventsObserver::GetEventActivationByGameId(const std::string& gameEventId) const {
    const auto record = RecordOfGameEvent(gameEventId);
    return record ? GetActivationData(*record, _timeProvider.GetDateTime()) : EventActivationData{};
}

bool EventsObserver::CheckEventConditions(const std::string& gameEventId) const {
    const auto record = RecordOfGameEvent(gameEventId);
    return record && CheckConditions(record->Conditions, _scriptableEventsFactory);
}

bool EventsObserver::TryGetEventDataByGameEventID(const std::string& gameEventId) const {
    return static_cast<bool>(RecordOfGameEvent(gameEventId));
}

bool EventsObserver::HasEndingEvent(EventDataType type, const std::string& exceptRemoteId) const {
    return _events.Any([&](const Ref<RuntimeEvent>& entry) {
        if (entry->RemoteID == exceptRemoteId) return false;
        // An event that is still Active, or already due to be dropped, does not count as ending.
        if (entry->Status != NeedToTellEventToCleanup && entry->Status != WaitingForEventToBeDisabled) return false;
        const auto record = RecordOf(entry->RemoteID);
        return record && record->EventType == type;
    });
}

bool EventsObserver::HasNextRunBegun(const std::string& remoteId) const {
    const auto record = RecordOf(remoteId);
    const Ref<EventInfo> saved = _playerDataController.TryGetEventInfo(remoteId);
    if (!record || !record->Activation || !saved) return false;
    // The rule is evaluated without the saved run, unlike in GetActivationData, so that the old
    // run cannot colour the answer. With a saved end of 1000, an active run that starts at 1500
    // counts as the next one, and one that started at 900 does not.
    const EventActivationData next = EvaluateActivation(*record->Activation, nullptr, _timeProvider.GetDateTime());
    return next.Valid && next.IsActive && next.StartSeconds > saved->EndUnixSeconds;
}

EventActivationData EventsObserver::GetActivationData(const EventData& record, DateTime now) const {
    // The empty result is not Valid, so FollowRule leaves the entry of a record without a rule
    // untouched.
    if (!record.Activation) return {};
    return EvaluateActivation(*record.Activation, _playerDataController.TryGetEventInfo(record.EventRefKey).Get(), now);
}

Ref<EventData> EventsObserver::RecordOf(const std::string& remoteId) const {
    return _allEventData.Records().FindOr([&](const auto& record) { return record->EventRefKey == remoteId; });
}

Ref<EventData> EventsObserver::RecordOfGameEvent(const std::string& gameEventId) const {
    return _allEventData.Records().FindOr([&](const auto& record) { return record->GameEventId == gameEventId; });
}

Ref<RuntimeEvent> EventsObserver::EntryOf(const std::string& remoteId) const {
    return _events.FindOr([&](const auto& entry) { return entry->RemoteID == remoteId; });
}

Ref<RuntimeEvent> EventsObserver::AddEntry(RuntimeEvent entry) {
    _modifiedEvents = true;
    return _events.Add(New<RuntimeEvent>(std::move(entry)));
}

// Restores entries directly as Active, without StartRun, so that resuming a run does not raise its
// start count. Finished runs get no entry here but keep their saved record, which CanStart
// consults later. A run whose asset the provider does not know is removed from the save.
void EventsObserver::CheckSavedEvents() {
    for (const std::string& key : _playerDataController.Model().Events.Keys()) {
        const Ref<EventInfo> saved = _playerDataController.TryGetEventInfo(key);
        if (!saved || saved->Status != EventStatus::Active) continue;
        if (_assetProvider.HasKey(saved->GameEventId)) {
            AddEntry({.Status = Active, .GameEventID = saved->GameEventId, .RemoteID = saved->RemoteId});
        } else {
            _playerDataController.RemoveEvent(key);
        }
    }
}

// The order matters: entries without a record go before the loading step, so that nothing is
// loaded for them, and the flag is read last, so that the changes of all three steps cost one
// rebuild of the string.
void EventsObserver::CheckEvents() {
    ProcessConfigData(_timeProvider.GetDateTime());
    CleanupEventsNotInConfig();
    LoadAndInitEvents();
    if (std::exchange(_modifiedEvents, false)) ActiveEventsString = CacheEventsString();
}

void EventsObserver::ProcessConfigData(DateTime now) {
    for (const Ref<EventData>& record : _allEventData.Records()) {
        Ref<RuntimeEvent> entry = EntryOf(record->EventRefKey);
        // Status is left out and so begins as Disabled, which lets FollowRule start the run in
        // this same pass.
        if (!entry) entry = AddEntry({.GameEventID = record->GameEventId, .RemoteID = record->EventRefKey});

        if (record->IsActive) {
            FollowRule(*entry, *record, now);
        } else if (entry->Status == Active) {
            // A record that is switched off ends its run without any winding down: WindDown
            // ignores this status, and EndRun disposes the event below.
            entry->Status = NeedsToBeDisabled;
        }
        // An ended run whose asset has not come in yet has no event to tell. It keeps its status
        // while the loading goes on, and is wound down as soon as its event is created.
        if (entry->Event) entry->WindDown();
        if (entry->Status == NeedsToBeDisabled) EndRun(*entry);
    }
}

void EventsObserver::FollowRule(RuntimeEvent& entry, const EventData& record, DateTime now) {
    const EventActivationData activation = GetActivationData(record, now);
    // Without a valid answer from the rule, a running event is left running and not ended.
    if (!activation.Valid) return;

    // Entries that are already winding down match neither branch, so the rule can neither restart
    // nor end them a second time.
    if (entry.Status == Disabled) {
        if (CanStart(record, activation)) StartRun(entry, record, activation);
    } else if (entry.Status == Active) {
        if (!activation.IsActive && !OutlastsItsRun(entry, record)) {
            // Running out of time lets the event clean up first, for instance to let the player
            // claim what is left. Disable conditions, below, skip that and end the run in this
            // pass.
            entry.Status = NeedToTellEventToCleanup;
        } else if (!record.DisableConditions.IsEmpty() &&
                   CheckConditions(record.DisableConditions, _scriptableEventsFactory)) {
            entry.Status = NeedsToBeDisabled;
        }
    }
}

// A chained offer that came forward from behind an earlier one has an end of its own past the end saved for its run:
// the run goes on until then, when the chain asks to be disabled. Any other chain ends with its window, also one that
// the schedule has cut short since it started.
bool EventsObserver::OutlastsItsRun(const RuntimeEvent& entry, const EventData& record) const {
    if (record.EventType != EventDataType::ChainedPassOffer) return false;
    const Ref<EventInfo> run = _playerDataController.TryGetEventInfo(entry.RemoteID);
    if (!run) return false;
    const Ref<ChainedOfferProgress> progress =
        _playerDataController.Model().ChainedOffersProgress.GetOr(entry.RemoteID);
    // With a saved end of 1000 and a chain end of 1600, the run goes on at 1200 and is over at
    // 1600. A chain end equal to the saved one never prolongs the run.
    const int end = ChainEnd(progress.Get(), run->EndUnixSeconds);
    return end > run->EndUnixSeconds && end > _timeProvider.GetTimeStamp();
}

bool EventsObserver::CanStart(const EventData& record, const EventActivationData& activation) const {
    if (!activation.IsActive || !_assetProvider.HasKey(record.GameEventId)) return false;
    if (const auto saved = _playerDataController.TryGetEventInfo(record.EventRefKey)) {
        // A run that the save holds as Active, such as one brought by a cloud save for a Disabled
        // entry, resumes without its start conditions being checked again.
        if (saved->Status == EventStatus::Active) return true;
        // A finished run blocks another start unless the rule allows repeats; league events are
        // exempt from this.
        if (!activation.CanBeRepeated && record.EventType != EventDataType::LeaguesEvent) return false;
    }
    return CheckConditions(record.Conditions, _scriptableEventsFactory);
}

// Only marks and saves the run. Its event stays null until the loading step, which comes later in
// the same pass, has brought the asset in.
void EventsObserver::StartRun(RuntimeEvent& entry, const EventData& record, const EventActivationData& activation) {
    entry.Status = Active;
    // The record may name another asset than it did when the entry was made.
    entry.GameEventID = record.GameEventId;
    PlayerModel& model = _playerDataController.Model();
    ++model.RemoteEventStartCounts[entry.RemoteID];
    model.EventsBeenPlayed.Add(record.EventType);
    StoreRun(entry, activation);
}

void EventsObserver::StoreRun(const RuntimeEvent& entry, const EventActivationData& activation) {
    // This has to be read before the new record replaces it, because the very first start is
    // carried over: after runs starting at 100 and 900, StartUnixSeconds is 900 and
    // FirstStartUnixSeconds still 100.
    const Ref<EventInfo> earlier = _playerDataController.TryGetEventInfo(entry.RemoteID);
    const EventInfo run{.EndUnixSeconds = activation.EndSeconds,
                        .StartUnixSeconds = activation.StartSeconds,
                        .FirstStartUnixSeconds = earlier ? earlier->FirstStartUnixSeconds : activation.StartSeconds,
                        .RemoteId = entry.RemoteID,
                        .GameEventId = entry.GameEventID,
                        .IntervalStart = activation.IntervalStart,
                        .IntervalEnd = activation.IntervalEnd};
    _playerDataController.Model().Events.Set(entry.RemoteID, New<EventInfo>(run));
}

void EventsObserver::EndRun(RuntimeEvent& entry) {
    if (const auto saved = _playerDataController.TryGetEventInfo(entry.RemoteID)) {
        // The record is marked, not removed, so that CanStart can tell a finished run from one
        // that was never played.
        saved->Status = EventStatus::NotActive;
    }
    if (DropEvent(entry)) _modifiedEvents = true;
}

void EventsObserver::CleanupEventsNotInConfig() {
    const List<Ref<EventData>> records = _allEventData.Records();
    // Walking backwards keeps the remaining indices right after RemoveAt.
    for (int i = _events.Count() - 1; i >= 0; --i) {
        const Ref<RuntimeEvent> entry = _events[i];
        if (records.Any([&](const auto& record) { return record->EventRefKey == entry->RemoteID; })) continue;
        DropEvent(*entry);
        _events.RemoveAt(i);
        _modifiedEvents = true;
    }
}

}  // namespace Code

#include "content/assets/asset_provider.h"
#include "engine/core/time.h"
#include "events/event_kinds.h"
#include "events/events_observer.h"
#include "foundation/network/connection_check_util.h"
#include "sdks/services/crash_reporting.h"

namespace Code {

enum class LoadingEventStatus { NotLoaded, GettingDownloadSize, Loading, Done };

/// How far a run's asset is on its way into memory.
struct LoadingEvent {
    LoadingEventStatus Status = LoadingEventStatus::NotLoaded;
    Ref<OperationOf<int64_t>> DownloadSizeHandle;
    Promise<Ref<EventDataModel>> Asset;
};

namespace {

constexpr size_t EventsStringLimit = 100;

std::string CapitalsOf(std::string name) {
    std::erase_if(name, [](char letter) { return letter < 'A' || letter > 'Z'; });
    return name;
}

}  // namespace

void EventsObserver::LoadAndInitEvents() {
    for (int i = _events.Count() - 1; i >= 0; --i) {
        const Ref<RuntimeEvent> entry = _events[i];
        if (entry->Status != RuntimeEventStatus::Disabled) AdvanceLoad(*entry);
    }
}

Promise<> EventsObserver::LoadRunningEvents(int mostFrames) {
    int frame = 0;
    // A run that may start only while another is running, such as a pass's offer, starts once that one has come in:
    // it is loaded too, so that the first gallery shows it with the rest.
    do {
        for (; frame < mostFrames && AdvanceLoading(); ++frame) co_await NextFrame();
        CheckEvents();
    } while (frame < mostFrames && AdvanceLoading());
}

bool EventsObserver::AdvanceLoading() {
    LoadAndInitEvents();
    return _events.Any([](const Ref<RuntimeEvent>& entry) {
        return entry->Status == RuntimeEventStatus::Active && entry->LoadData &&
               entry->LoadData->Status != LoadingEventStatus::Done;
    });
}

void EventsObserver::AdvanceLoad(RuntimeEvent& entry) {
    if (!entry.LoadData) entry.LoadData = New<LoadingEvent>();
    LoadingEvent& load = *entry.LoadData;
    const std::string& key = entry.GameEventID;

    switch (load.Status) {
        case LoadingEventStatus::Done: return;
        case LoadingEventStatus::GettingDownloadSize: return LoadOnceSized(key, load);
        case LoadingEventStatus::NotLoaded:
        case LoadingEventStatus::Loading: break;
    }
    // Another feature may have brought the asset in, also after a load of ours has failed.
    if (_assetProvider.GetAssetState(key) == AssetState::Loaded && (!load.Asset || load.Asset.IsRejected())) {
        load.Status = LoadingEventStatus::Loading;
        load.Asset = _assetProvider.Load<EventDataModel>(key);
    }
    if (load.Asset.IsResolved()) {
        load.Status = LoadingEventStatus::Done;
        CreateEvent(entry, load.Asset.Result());
    } else if (load.Status == LoadingEventStatus::NotLoaded) {
        load.Status = LoadingEventStatus::GettingDownloadSize;
        load.DownloadSizeHandle = _assetProvider.GetDownloadSize(key);
    }
}

void EventsObserver::LoadOnceSized(const std::string& key, LoadingEvent& load) {
    const OperationOf<int64_t>& size = *load.DownloadSizeHandle;
    if (!size.IsDone()) return;
    if (size.Status == OperationStatus::Failed) {
        CrashReporting::LogAndReport(size.Exception);
        load.Status = LoadingEventStatus::NotLoaded;
        return;
    }
    if (size.Result > 0 && !ConnectionCheckUtil::LastCheckHadInternet()) return;

    load.Status = LoadingEventStatus::Loading;
    OnLoadEvent.Raise(true, key);
    load.Asset = _assetProvider.Load<EventDataModel>(key);
    Promise<>(load.Asset).Catch(this, &CrashReporting::LogAndReport).Then(this, [this, key] {
        OnLoadEvent.Raise(false, key);
    });
}

void EventsObserver::CreateEvent(RuntimeEvent& entry, const Ref<EventDataModel>& data) {
    if (!data) return CrashReporting::LogAndReport("null event asset: " + entry.GameEventID);
    const EventDataModel& asset = *data;
    entry.Event = EventKinds::Makers().At(typeid(asset))(_scriptableEventsFactory, data);
    entry.Event->RemoteID = entry.RemoteID;
    entry.Event->Initialize();
    // A run that ended while the game was closed winds down at once, before its card or start popup is shown.
    if (entry.Status == RuntimeEventStatus::NeedToTellEventToCleanup) entry.WindDown();
    // The analytics' list of running events names those whose assets have come in.
    _modifiedEvents = true;
}

std::string EventsObserver::CacheEventsString() const {
    std::string text;
    std::string names;
    HashSet<std::string> segments;
    bool hasDuplicates = false;
    int added = 0;
    const List<Ref<IGameEvent>> running = Running<IGameEvent>();
    for (const Ref<IGameEvent>& event : running) {
        const std::string& name = event->Model()->name;
        const std::string capitals = CapitalsOf(name);
        names += (names.empty() ? "" : ",") + name;
        hasDuplicates |= !capitals.empty() && !segments.Add(capitals);
        if (text.size() <= EventsStringLimit) ++added;
        text += capitals + '/';
    }

    if (text.size() > EventsStringLimit) {
        CrashReporting::LogAndReport(
            Format("Events param size limit reached, added {0} out of {1} events", added, running.Count()));
        text.resize(EventsStringLimit);
    } else if (hasDuplicates) {
        CrashReporting::LogAndReport("Duplicates in events list, events: " + names);
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace Code

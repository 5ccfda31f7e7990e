#pragma once

#include "events/game_event.h"
#include "ui/popups/popup_shower.h"

namespace Code {

class AssetProvider;
class CurrencyProcessor;
class EventPopupView;
class EventsObserver;
class ICurrency;
class SceneObjectContainer;
class TimeProvider;
struct IEventPopups;

/// What every event and offer has: a run that its callbacks die with, an end time, and queued popups that cannot
/// outlive it. A kind with a card, a window and saved progress derives from `EventKind` instead.
class ScheduledEvent : public IGameEvent {
public:
    void Initialize() override;
    void BeginCleanup() override { CleanupComplete = true; }
    void Dispose(bool removeProgress) override;

    /// False once it is disposed, though levels and payloads may still hold the object.
    bool IsRunning() const { return _run.IsAlive(); }
    /// Its time is up, or it asked to stop: it may still wait for the player to take what it owes, but none of its
    /// levels starts any more, and no level leads back to its window.
    bool HasEnded() const { return !IsRunning() || NeedToCleanup; }
    virtual int EndTimestamp() const;
    /// Negative once the end has passed.
    int SecondsLeft() const;
    virtual std::string GetPopupID() const { return "game_event_" + RemoteID; }
    /// A level's bars have just been laid out: an icon that the event shows above the board goes in now, so that play
    /// frames the board with the bars as they stay rather than moving it once the icon comes on the next second.
    virtual void OnLevelBarsBuilt() {}

protected:
    ScheduledEvent() { _run.End(); }

    virtual void OnStarted() {}
    /// `_run` has ended by now.
    virtual void OnStopped() {}
    virtual void OnEverySecond() {}
    /// After each `OnEverySecond`, and at a change of language: the moment to write what the event counts down.
    virtual void WriteCountdowns() {}
    /// The moment to call `Enqueue`.
    virtual void OnPopupPosition(WindowShowPosition) {}

    /// Queues a popup under `GetPopupID`. If the event is disposed before its turn it is skipped, and if while it
    /// shows, the queue goes on.
    void Enqueue(PopupData popup);
    /// Shows a popup until it is answered: true for its main button. Disposal closes it and cancels the promise.
    Promise<bool> Present(Handle<EventPopupView> view, Action<> onShown = {});
    /// Closes the popup that shows, if any, as its cross would.
    void ClosePopup();
    /// Grants the goods, and holds them back from their counters for a reward screen.
    void Grant(const List<Ref<ICurrency>>& rewards, std::string_view place);
    /// Counts the run as completed in the save.
    void RecordCompletion();

    /// From `Initialize` to `Dispose`: the owner of the event's subscriptions and loads.
    Lifetime _run;

    PlayerDataController& _playerData = Inject();
    EventsObserver& _eventsObserver = Inject();
    TimeProvider& _timeProvider = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    CurrencyProcessor& _currency = Inject();
    PopupShower& _popupShower = Inject();
    IEventPopups& _popups = Inject();

private:
    Promise<PopupShowResult> _popupResult;
    Handle<EventPopupView> _popup;
};

}  // namespace Code

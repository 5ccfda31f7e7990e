/*
 * Ties an event's clock ticks, popup positions and queued popups to one lifetime, `_run`, which
 * starts in `Initialize` and ends in `Dispose`. Derived kinds do their work in the hooks called
 * from here, and queue popups whose results `Dispose` can settle early. The end time is read from
 * the events observer by remote id on each call.
 */
#include "events/scheduled_event.h"

#include "events/event_data_model.h"
#include "events/event_popups.h"
#include "events/events_observer.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/promise_extensions.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

void ScheduledEvent::Initialize() {
    // The constructor leaves `_run` ended, so it is renewed before anything is connected to it.
    _run.Renew();
    _timeProvider.OnEverySecond.Connect(_run, [this] { OnEverySecond(); });
    _timeProvider.OnCountdowns.Connect(_run, [this] { WriteCountdowns(); });
    _popupShower.OnPositionTriggered.Connect(_run, [this](WindowShowPosition position) { OnPopupPosition(position); });
    OnStarted();
}

void ScheduledEvent::Dispose(bool) {
    // A second call, or one before `Initialize`, changes nothing.
    if (!IsRunning()) return;
    _run.End();
    if (_popup) _popups.Close(*_popup);
    OnStopped();
    _popupShower.ClearPopupsForId(GetPopupID());
    // A popup still waiting for its answer would otherwise hold up the queue.
    PromiseExtensions::ResolveAndClear(_popupResult, PopupShowResult::Continue);
}

int ScheduledEvent::EndTimestamp() const {
    return _eventsObserver.GetEventActivationByRemoteId(RemoteID).EndSeconds;
}

int ScheduledEvent::SecondsLeft() const {
    return EndTimestamp() - _timeProvider.GetTimeStamp();
}

void ScheduledEvent::Enqueue(PopupData popup) {
    popup.StringID = GetPopupID();
    popup.EndsAt = EndTimestamp();
    // The queue may call this after disposal, so the captured run is asked before any member is
    // touched.
    popup.Function = [this, run = Owner(_run), show = popup.Function](WindowShowPosition position) {
        if (!run.IsAlive()) return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
        // The queue waits on this promise rather than on the one from `show`, so that `Dispose`
        // can resolve it first.
        const auto result = _popupResult = Promise<PopupShowResult>::Pending();
        show(position).Forward(result);
        return result;
    };
    _popupShower.Enqueue(popup);
}

Promise<bool> ScheduledEvent::Present(Handle<EventPopupView> view, Action<> onShown) {
    if (_popup) _popups.Close(*_popup);
    _popup = view;
    // The pool may hand the view to another event as soon as it is answered.
    return _popups.Present(view, onShown).Finally(this, [this] { _popup = nullptr; }).While(_run);
}

void ScheduledEvent::ClosePopup() {
    if (_popup) _popups.Close(*_popup);
}

void ScheduledEvent::Grant(const List<Ref<ICurrency>>& rewards, std::string_view place) {
    for (const Ref<ICurrency>& reward : rewards) {
        reward->SetPlace(place);
        _currency.Add(reward);
        _currency.ReserveAdd(reward);
    }
}

void ScheduledEvent::RecordCompletion() {
    PlayerModel& model = _playerData.Model();
    model.CompletedEvents.Add(RemoteID);
    ++model.CompletedGameEventIds[Model()->id];
    _playerData.Save();
}

}  // namespace Code

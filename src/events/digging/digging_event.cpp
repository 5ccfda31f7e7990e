/*
 * Runs a digging event from loading its treasures to its last showing. `Initialize` only starts
 * the load; `SetUp` follows once it succeeds and then calls the base's initialisation, since new
 * progress is computed from the loaded treasures. The saved pickaxe count drives the card and the
 * win button, while `VisualPickaxesCount` is what is displayed. Popup positions merely reserve a
 * slot, and the tick opens the window when the gallery is free. Clean-up either completes at once
 * or first waits for one last showing of the pickaxes left.
 */
#include "events/digging/digging_event.h"

#include "content/assets/asset_provider.h"
#include "engine/core/serialize.h"
#include "events/digging/digging_event_screens.h"
#include "events/event_kinds.h"
#include "events/events_observer.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "meta/gallery/gallery_state.h"
#include "meta/popup_state_machine.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "sdks/analytics/economy_events.h"
#include "states/level/win/level_end_controller.h"
#include "ui/settings/exit_view_mediator.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, DiggingEventData);
REGISTER_EVENT_KIND(DiggingEvent);

// One event shared by all digging events, not one for each run.
Event<>& DiggingEvent::OnTreasureRevealed() {
    static Static<Event<>> revealed;
    return *revealed;
}

void DiggingEvent::Initialize() {
    // The lifetime and the flags are set first, as `Load` may get to its end or fail before it
    // returns.
    _loads.Renew();
    _isLoading = true;
    _loadFailed = false;
    Load();
}

Promise<> DiggingEvent::Load() {
    // A copy, so this pass stays tied to the lifetime it began with even if `_loads` is renewed
    // during a wait.
    const Owner loads = _loads;
    try {
        co_await _screens.LoadWinButton().While(loads);
        // `AddWinButton` and the widget forecast stay idle until this is set.
        _hasWinButtonTemplate = true;
        for (const DiggingFieldData& field : Data->DiggingFieldsData) {
            for (const DiggingTreasureOnFieldCount& entry : field.Treasures) {
                // A treasure that lies in several fields is loaded once.
                if (Treasures.ContainsKey(entry.DiggingTreasure)) continue;
                const Ref<DiggingTreasureData> treasure =
                    co_await _assets.Load<DiggingTreasureData>(entry.DiggingTreasure).While(loads);
                // Goes to the handler below: one missing treasure fails the whole load.
                if (!treasure) throw std::runtime_error("There is no treasure " + entry.DiggingTreasure);
                Treasures.Set(entry.DiggingTreasure, treasure);
            }
        }
    } catch (const std::exception& error) {
        // Whatever the event could not load, it does without, and winds down when asked.
        Log::Error("[DiggingEvent] " + RemoteID + " cannot load: " + error.what());
        _isLoading = false;
        _loadFailed = true;
        // `BeginCleanup` does nothing during a load, so a clean-up asked for in the meantime is
        // answered here.
        if (NeedToCleanup) CleanupComplete = true;
        co_return;
    }
    _isLoading = false;
    SetUp();
}

void DiggingEvent::SetUp() {
    // With no saved progress there is nothing to wind up, so the event is not initialised just to
    // be ended.
    if (!_playerData.Model().DiggingEventsProgress.ContainsKey(RemoteID) && NeedToCleanup) {
        CleanupComplete = true;
        return;
    }
    // Names the base explicitly, as this class's own `Initialize` would start the load again.
    TimedEvent::Initialize();
    VisualPickaxesCount = Progress()->PickaxesCount;
    if (NeedToCleanup) {
        ResolveCleanup();
    } else if (_gallery.IsInState()) {
        // The gallery may have been entered while the load was running, so the reservation is made
        // here instead of waiting for the next entry.
        ReserveForceShow();
    }
}

int DiggingEvent::TreasureCells(int field) const {
    // A field past the last one has no cells.
    if (!Data->DiggingFieldsData.HasIndex(field)) return 0;
    int cells = 0;
    for (const DiggingTreasureOnFieldCount& entry : Data->DiggingFieldsData[field].Treasures) {
        if (const auto treasure = Treasures.GetOr(entry.DiggingTreasure)) {
            // Counts covered cells, not treasures: two of size 2 by 3 and one of 1 by 4 give 12 +
            // 4 = 16. A treasure that is not loaded adds nothing.
            cells += entry.Count * treasure->Size.x * treasure->Size.y;
        }
    }
    return cells;
}

bool DiggingEvent::CreateProgress() {
    // When the base creates nothing, the method stops, so pickaxes already saved are not reset to
    // the starting points.
    if (!EventKind::CreateProgress()) return false;
    DiggingEventProgress& progress = *_playerData.Model().DiggingEventsProgress[RemoteID];
    // Needs `Treasures` to be filled, otherwise the sum would be 0. The first field is the one a
    // new player starts on.
    progress.PickaxesToOpenAll = TreasureCells(0);
    progress.PickaxesCount = Data->StartEventPoints;
    _playerData.Save();
    return true;
}

void DiggingEvent::OnStarted() {
    _timeProvider.OnEveryTick.Connect(_run, [this] { OnEveryTick(); });
    _levelEnd.OnAnimationsStart.Connect(_run, [this] { AddWinButton(); });
    _levelEnd.OnCleanUp.Connect(_run, [this] { RemoveWinButton(false); });
    _levelEnd.OnForecastWidgets.Connect(_run, [this](WinWidgetsForecast& forecast) {
        // The same conditions as in `AddWinButton`, so the forecast counts a button only when one
        // would be asked for.
        if (HasProgress() && _hasWinButtonTemplate && !IsCompleted()) ++forecast.EventButtons;
    });
}

void DiggingEvent::OnStopped() {
    RemoveWinButton(true);
    AfterLevelMetaStatePayload = nullptr;
    ExitViewMediator::SetPopupActive(false);
}

void DiggingEvent::Dispose(bool removeProgress) {
    // Ends the load before the treasures are cleared, so that a pending one cannot fill them
    // again.
    _loads.End();
    _isLoading = false;
    Treasures.Clear();
    TimedEvent::Dispose(removeProgress);
}

bool DiggingEvent::IsCompleted() const {
    // With no fields configured, this holds as soon as there is progress.
    return HasProgress() && Progress()->CompletedFields.Count() >= Data->DiggingFieldsData.Count();
}

bool DiggingEvent::NeedsForceShow() const {
    return HasProgress() && Progress()->NeedToShowPopUp && Data->ForceShowMainView;
}

bool DiggingEvent::HasEndingDiggingEvent() const {
    return _eventsObserver.HasEndingEvent(EventDataType::DiggingEvent, RemoteID);
}

void DiggingEvent::AddPickaxes(int value, const std::string& source) {
    if (!HasProgress()) return;
    DiggingEventProgress& progress = *Progress();
    progress.PickaxesCount += value;
    // Catches up with the saved count, which also drops whatever `ReservePickaxes` had held back.
    VisualPickaxesCount = progress.PickaxesCount;
    OnPickaxesVisualCountChanged.Raise();
    RefreshReadyLook();
    // An empty source changes the count without an analytics event.
    if (!source.empty()) EconomyEvents::SendPickaxeConsumables(source, value, progress.PickaxesCount);
}

void DiggingEvent::ReservePickaxes(int value) {
    // Only the display goes down. If 3 pickaxes raise the saved count from 5 to 8, reserving those
    // 3 shows 5 while 8 stay saved.
    VisualPickaxesCount -= value;
    OnPickaxesVisualCountChanged.Raise();
}

void DiggingEvent::EnterMainEventState(const std::string& source, bool isLastTimeShow) {
    if (!HasProgress()) return;
    _screens.OpenWindow(RefTo(this), Progress(), source, isLastTimeShow);
}

void DiggingEvent::CompleteEvent() {
    TimedEvent::CompleteEvent();
    AskedToBeDisabled = true;
    CleanupComplete = true;
}

void DiggingEvent::BeginCleanup() {
    if (_isLoading) return;  // the set-up resolves it
    // After a failed load there was no set-up, so there is nothing to show or resolve.
    if (_loadFailed) {
        CleanupComplete = true;
        return;
    }
    ResolveCleanup();
}

void DiggingEvent::ResolveCleanup() {
    // A last look at a field whose next run is already under way would call the event over while it goes on: the
    // pickaxes left are lost without it.
    // It comes once: a game closed during it ends the event at the next launch.
    if (HasProgress() && !IsCompleted() && Progress()->PickaxesCount != 0 && !Progress()->LastShowingOpened &&
        !_eventsObserver.HasNextRunBegun(RemoteID)) {
        // `CleanupComplete` is not set on this path, as the tick has yet to open the window.
        _isLastShowDue = true;
    } else {
        CleanupComplete = true;
    }
}

void DiggingEvent::OnPopupPosition(WindowShowPosition position) {
    if (position != WindowShowPosition::GalleryEntered) return;
    // The last look at the cove is the event window of its stretch of play: other events' start windows wait for the
    // next stretch rather than follow it.
    if (_isLastShowDue && !_isForceShowReserved) {
        // A refused slot leaves the flag false; the last look then still opens, and the tick asks
        // for the slot once more.
        _isForceShowReserved = _popupShower.TryReserveEventPopupSlot();
        return;
    }
    ReserveForceShow();
}

void DiggingEvent::ReserveForceShow() {
    // Holds at most one reservation, and gives way to another digging event that is ending.
    if (NeedToCleanup || _isForceShowReserved || !NeedsForceShow() || HasEndingDiggingEvent()) return;
    if (_popupShower.IsForcedEventWindowShown) return;
    _isForceShowReserved = _popupShower.TryReserveEventPopupSlot();
}

void DiggingEvent::OnEveryTick() {
    // Tested before either flag is read, so a blocked tick uses up nothing and a later one can
    // still open the window.
    if (!_gallery.IsInState() || MetaGameInputBlocker::StateTransitionBlocked() || ExitViewMediator::IsPopupActive() ||
        _popupStates.IsOpen() || _tutorials.HasActiveSteps()) {
        return;
    }
    bool isLastTime = false;
    // Reading the flag clears it, so the last look opens once.
    if (std::exchange(_isLastShowDue, false)) {
        isLastTime = true;
        // It opens by itself even after another event's window, and takes the slot if it is still free.
        if (!std::exchange(_isForceShowReserved, false)) _popupShower.TryReserveEventPopupSlot();
        if (HasProgress()) {
            // Recorded before the window opens; `ResolveCleanup` reads it and grants no second
            // last look.
            Progress()->LastShowingOpened = true;
            _playerData.Save();
        }
    } else {
        // While another digging event is ending, the reservation is kept for a later tick.
        if (!_isForceShowReserved || HasEndingDiggingEvent()) return;
        _isForceShowReserved = false;
        // Asked again because things may have changed since the slot was reserved. The reservation
        // is dropped either way.
        if (!NeedsForceShow() || _popupShower.IsForcedEventWindowShown) return;
        // Cleared and saved before the window opens, so this event does not force it again.
        Progress()->NeedToShowPopUp = false;
        _playerData.Save();
    }
    _popupShower.MarkForcedEventWindowShown();
    EnterMainEventState("force_show", isLastTime);
}

void DiggingEvent::OnEverySecond() {
    // Counts seconds down to 0 and does not refresh the card itself; the ready look returns at the
    // next `RefreshReadyLook`.
    if (_cardCooldown > 0) --_cardCooldown;
}

void DiggingEvent::FillCard(EventCardView&) {
    // A newly filled card gets its pickaxe count and ready look at once, without waiting for a
    // change.
    RefreshReadyLook();
}

void DiggingEvent::RefreshReadyLook() {
    if (!_card || !HasProgress()) return;
    _screens.SetCardPickaxes(*_card, Progress()->PickaxesCount);
    // A completed event still shows its count, but its ready look is left as it is.
    if (IsCompleted()) return;
    // The cooldown starts when a ready card runs out of pickaxes. With 30 seconds configured,
    // pickaxes won 10 seconds later update the number but do not make the card ready.
    if (Progress()->PickaxesCount > 0 && _cardCooldown < 1) {
        _isCardInFirstPlace = true;
        // The flag set above lets the other branch start the cooldown once, and not at every
        // refresh without pickaxes.
        _screens.SetCardReady(*_card, true);
    } else if (std::exchange(_isCardInFirstPlace, false)) {
        _cardCooldown = Data->CardPumpingCooldownSec;
        _screens.SetCardReady(*_card, false);
    }
}

void DiggingEvent::AddWinButton() {
    if (!HasProgress() || !_hasWinButtonTemplate) return;
    // A completed event also gives up its template flag, so later win screens get no button.
    if (IsCompleted()) return RemoveWinButton(true);
    const DiggingEventProgress& progress = *Progress();
    // The current handle is passed in so that a standing button can be updated. With 16 pickaxes
    // needed, 15 give the plain icon and 16 the active one.
    _winButton = _screens.ShowWinButton(
        _winButton, RefTo(this),
        progress.PickaxesCount < progress.PickaxesToOpenAll ? Data->WinIcon : Data->WinIconActive, Data->DigTerm);
}

void DiggingEvent::RemoveWinButton(bool forGood) {
    // Without this flag neither the button nor its place in the forecast comes back until a new
    // load sets it.
    if (forGood) _hasWinButtonTemplate = false;
    // The field is emptied before the call, so no handle to the removed button is kept.
    _screens.RemoveWinButton(std::exchange(_winButton, nullptr));
}

}  // namespace Code

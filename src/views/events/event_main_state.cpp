#include "views/events/event_main_state.h"

#include "events/timed_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/hearts/energy_controller.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "states/level/lose/level_restart_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/main_menu_top_panel_controller.h"
#include "ui/bars/tab_main_button.h"
#include "ui/bars/top_panel_view.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"

namespace Code {

void EventMainState::Open(Ref<TimedEvent> event, const std::string& windowKey) {
    // The window of the last visit, still on its way out, goes before this one is filled.
    CloseView();
    _slidesIn = _menu.TookOverAScreen();
    _session.Begin();
    _event = std::move(event);
    if (_event) _event->OnDispose.Connect(Visit(), [this] { CloseWindow(); });

    const Owner visit = Visit();
    _session.Block(_enterBlock);
    LoadWindow(windowKey).Finally(visit, [this] { _session.Release(_enterBlock); });
}

Promise<> EventMainState::LoadWindow(std::string key) {
    const Owner visit = Visit();
    co_await OnEnter().While(visit);
    const auto original = co_await _assets.LoadTemplateWithName<EventMainView>(key).While(visit);

    _window = ObjectPool::CreatePoolAndSpawn(original, _scene.TryGetObject<EventMainWindowsContainer>()->Transform());
    if (_event) {
        _event->MarkStartSeen();
        _window->Setup(*_event->Look());
    }
    _window->Enable();
    _window->OnInfoClick.Connect(visit, [this] {
        if (!MetaGameInputBlocker::IsInputBlocked()) OnInfoClick();
    });
    TakeBars();

    _timeProvider.OnCountdowns.Connect(visit, [this] {
        OnSecondTick();
        RefreshPlayCost();
    });
    _energy.OnShownChange.Connect(visit, [this] { RefreshPlayCost(); });
    OnSecondTick();
    // Coins won in the level that led here fly into the counter from the event's hero, whichever event it was, so
    // that the counter never stays behind the balance.
    _coinsAnimation.AnimateReservedCoins(_window->CoinsSpawnRt->Position());
    // Opened from a screen of the menu, it comes in over it; the menu, its bars and the back key wait until it stands.
    if (_slidesIn) _session.EnterWith(_window->SlideIn());
    co_await OnWindowLoaded();
    RefreshPlayCost();
}

void EventMainState::RefreshPlayCost() {
    if (!_window) return;
    const int hearts = PlayCost();
    _window->ShowPlayCost(hearts, IsShortOf(hearts));
}

bool EventMainState::IsShortOf(int hearts) const {
    return hearts > 0 && !_energy.IsEnoughShownEnergy();
}

void EventMainState::TakeBars() {
    _scene.TryGetObject<BottomPanelView>()->GalleryButton->SetState(TabButtonState::NotPressed);
    _topPanel.TopPanelView->SetTopButtons(true);
    _topPanel.TopPanelView->SetBackButtonAction(Visit(), [this] { CloseWindowButton(); });
    _exitMediator.OnBack.Connect(Visit(), [this] {
        if (!ExitViewMediator::IsPopupActive()) OnBackKey();
    });
}

void EventMainState::Exit() {
    _session.End();
    // A finished picture's window asked from this one goes with it, also when the event's end closes it: nothing is
    // left to play the picture for.
    _levelRestart.Close();
    if (_window) {
        // Back to a screen of the menu, which is built beneath it as it goes; a level comes in its own way.
        if (_game.IsEntering<MetaGameState>()) {
            _window->SlideOut().Then(_window->CurrentUse(), [this] { CloseView(); });
        } else {
            CloseView();
        }
    }
    if (const auto bar = _topPanel.TopPanelView) {
        bar->ClearBackButtonAction();
        bar->SetTopButtons(false);
    }
    _event = nullptr;
}

void EventMainState::CloseView() {
    if (!_window) return;
    OnWindowClosing();
    _window->Disable();
    ObjectPool::Recycle(std::exchange(_window, nullptr)->Self());
}

// A window left open over its event's end, as one that still owes a reward, says that its time is up rather than show
// a clock at zero.
void EventMainState::OnSecondTick() {
    const int left = SecondsLeft();
    if (left <= 0 && !TimeUpTerm().empty()) return _window->ShowTimeUp(TimeUpTerm());
    _window->UpdateTime(NumberExtensions::ToTimer(std::max(0, left)));
}

int EventMainState::SecondsLeft() const {
    return _event->SecondsLeft();
}

void EventMainState::CloseWindowButton() {
    if (!MetaGameInputBlocker::StateTransitionBlocked()) CloseWindow();
}

void EventMainState::CloseWindow() {
    const auto gallery = New<MetaStatePayload>();
    gallery->Type = MetaStateType::Gallery;
    _game.Enter<MetaGameState>(gallery);
}

}  // namespace Code

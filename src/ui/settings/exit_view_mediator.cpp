/*
 * Polls the back key on each tick and hands a press to one of two events, the front one winning
 * while it has handlers. It also runs the exit popup: Listen connects the key and both buttons
 * once the popup is up, and StopListening undoes that before closing or quitting. The static flags
 * are shared by all callers and tell screens when to leave the key alone.
 */
#include "ui/settings/exit_view_mediator.h"

#include "ecs/input_context.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/application_utils.h"
#include "playerdata/player_data_controller.h"
#include "ui/settings/exit_view.h"

namespace Code {
namespace {

constexpr float QuitDelay = 1;

Static<bool> PopupActive;
Static<int> BackKeyHolds;
Static<bool> BackKeyTaken;

}  // namespace

REGISTER_SERVICE(ExitViewMediator);

bool ExitViewMediator::IsPopupActive() {
    return *PopupActive || *BackKeyHolds > 0;
}

// Two holds and one release leave 1. A release with nothing held stays at 0, so it cannot cancel a
// later hold.
void ExitViewMediator::HoldBackKey(bool isHeld) {
    *BackKeyHolds = std::max(0, *BackKeyHolds + (isHeld ? 1 : -1));
}

// The caller's own hold counts as 1, so it takes a second hold or the popup flag to mean something
// is above it.
bool ExitViewMediator::IsPopupActiveOverHold() {
    return *PopupActive || *BackKeyHolds > 1;
}

void ExitViewMediator::TakeBackKey(bool isTaken) {
    *BackKeyTaken = isTaken;
}

void ExitViewMediator::SetPopupActive(bool isActive) {
    *PopupActive = isActive;
}

void ExitViewMediator::Initialize() {
    _exitView = _sceneObjects.TryGetObject<ExitView>();
    _isInitialized = static_cast<bool>(_exitView);
}

void ExitViewMediator::Tick() {
    if (!_isInitialized || *BackKeyTaken || !Input::BackPressed()) return;
    if (OnBackInFront.HasHandlers()) {
        OnBackInFront.Raise();
    } else {
        OnBack.Raise();
    }
}

void ExitViewMediator::ShowExitPopup() {
    // The input flag drops only after the popup has hidden, so a request made while it is closing
    // is ignored.
    if (!_isInitialized || _input.isExitViewVisible()) return;
    _input.isExitViewVisible(true);
    _exitView->Enable();
    _exitView->Show().Then(this, &ExitViewMediator::Listen);
}

void ExitViewMediator::Listen() {
    SetPopupActive(true);
    OnBack.Connect(this, &ExitViewMediator::CloseExitPopup);
    _exitView->OnExitClick.Connect(this, &ExitViewMediator::CloseExitPopup);
    _exitView->OnConfirmClick.Connect(this, &ExitViewMediator::LeaveGame);
}

void ExitViewMediator::StopListening() {
    SetPopupActive(false);
    OnBack.Disconnect(this);
    _exitView->OnExitClick.Disconnect(this);
    _exitView->OnConfirmClick.Disconnect(this);
}

Promise<> ExitViewMediator::CloseExitPopup() {
    // Disconnecting before the hide keeps a second press from starting another close.
    StopListening();
    co_await _exitView->Hide();
    _input.isExitViewVisible(false);
    _exitView->Disable();
}

Promise<> ExitViewMediator::LeaveGame() {
    StopListening();
    // From here on Tick and ShowExitPopup return at once, so the back key does nothing during the
    // wait before quitting.
    _isInitialized = false;
    _exitView->DisableButtons();
    _playerData.Save(true);
    // Unscaled time lets the wait run out even if the game's time scale is zero.
    co_await Delay(QuitDelay, TimeMode::Unscaled);
    ApplicationUtils::Quit();
}

}  // namespace Code

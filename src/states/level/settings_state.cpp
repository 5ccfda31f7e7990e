/*
 * Shows the settings window over a level and returns to play when the window reports its exit. The
 * back key is passed to the window, which decides what it does.
 */
#include "states/level/settings_state.h"

#include "states/level/gameplay_state.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/settings/settings_view_controller.h"

namespace Code {

REGISTER_SERVICE(SettingsState);

void SettingsState::Enter() {
    _settings.OnExit.Connect(this, "exit", [this] { _machine.Enter<GameplayState>(); });
    _backKey.OnBack.Connect(this, "back", [this] { _settings.OnBackKey(); });
    _settings.ShowView(SettingsEnterType::Game);
}

void SettingsState::Exit() {
    _backKey.OnBack.Disconnect(this);
    _settings.OnExit.Disconnect(this);
}

}  // namespace Code

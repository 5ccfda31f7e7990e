/*
 * Declares the level state that holds the settings window, connecting its exit and back-key
 * handlers on entry and dropping them on exit.
 */
#pragma once

#include "states/level/merge_state_machine.h"

namespace Code {

class ExitViewMediator;
class SettingsViewController;

/// The settings window, over a level.
class SettingsState : public Service, public IMergeState, public IState {
public:
    void Enter() override;
    void Exit() override;

private:
    MergeStateMachine& _machine = Inject();
    SettingsViewController& _settings = Inject();
    ExitViewMediator& _backKey = Inject();
};

}  // namespace Code

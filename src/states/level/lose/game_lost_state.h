#pragma once

#include "states/level/merge_state_machine.h"

namespace Code {

class ConfigsProvider;
class EnergyController;
class GameLostScreen;
class GameLostStateMachine;
class GameLostView;
class GameVariables;
class HeartRestorer;
class InputContext;
class LavaEventController;
class LevelContext;
class PlayerDataController;
class SceneObjectContainer;
class TimerEndedState;

/// The lives or the time have run out. Puts up the lose screen, and leaves the choice to its panels.
class GameLostState : public Service, public IMergeState, public IState {
public:
    void Enter() override;
    void Exit() override;

private:
    void ShowFirstPanel(Handle<GameLostView> view);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    SceneObjectContainer& _scene = Inject();
    LevelContext& _level = Inject();
    InputContext& _input = Inject();
    GameVariables& _variables = Inject();
    HeartRestorer& _restorer = Inject();
    EnergyController& _energy = Inject();
    GameLostScreen& _screen = Inject();
    GameLostStateMachine& _panels = Inject();
    LavaEventController& _lava = Inject();
    TimerEndedState& _timeOut = Inject();

    /// The level is timed: the offers' restores go to the time-out panel's.
    bool _timed = false;
};

}  // namespace Code

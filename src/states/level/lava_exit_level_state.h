#pragma once

#include "states/level/merge_state_machine.h"

namespace Code {

class AssetProvider;
class ExitViewMediator;
class LavaEventController;
class LavaExitLevelView;
class SceneObjectContainer;

/// Asks before the player leaves a level, and with it the lava race.
class LavaExitLevelState : public Service, public IMergeState, public IState {
public:
    void Enter() override;
    void Exit() override;

private:
    Promise<> Ask();
    Promise<> Close(bool leaveLevel);

    MergeStateMachine& _machine = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    ExitViewMediator& _backKey = Inject();
    LavaEventController& _lava = Inject();

    Handle<LavaExitLevelView> _view;
    Lifetime _visit;
    /// Ends with the player's answer, so that there is only one.
    Lifetime _question;
};

}  // namespace Code

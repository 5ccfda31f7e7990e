#pragma once

#include "engine/tween/tween.h"
#include "states/lines/lines_state_machine.h"

namespace Code {

class ExitViewMediator;
class FatArrowsContextContainer;
class LinesGameplayState;
class SceneObjectContainer;

/// Moves the camera in, onto where the player left the level or to the playing zoom. The board waits for it, but the
/// way out, by its button or the back key, answers from the first frame.
class LinesStartAnimState : public Service, public ILinesState, public IState, public IUpdatable {
public:
    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    void MoveIn();
    void Leave(bool byBackKey);

    FatArrowsContextContainer& _container = Inject();
    LinesStateMachine& _machine = Inject();
    SceneObjectContainer& _scene = Inject();
    LinesGameplayState& _gameplay = Inject();
    ExitViewMediator& _backKey = Inject();

    Tween _cameraSequence;
    bool _cameraDone = false;
    bool _leaving = false;
    Lifetime _visit;
};

}  // namespace Code

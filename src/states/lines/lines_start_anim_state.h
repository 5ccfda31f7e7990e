#pragma once

#include "engine/tween/tween.h"
#include "states/lines/lines_state_machine.h"

namespace Code {

class FatArrowsContextContainer;
class SceneObjectContainer;

/// Moves the camera in, onto where the player left the level or to the playing zoom.
class LinesStartAnimState : public Service, public ILinesState, public IState, public IUpdatable {
public:
    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    void MoveIn();

    FatArrowsContextContainer& _container = Inject();
    LinesStateMachine& _machine = Inject();
    SceneObjectContainer& _scene = Inject();

    Tween _cameraSequence;
    bool _cameraDone = false;
};

}  // namespace Code

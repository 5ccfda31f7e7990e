#pragma once

#include "states/level/merge_state_machine.h"

namespace Code {

class GameVariables;
class InputContext;
class MetaCameraView;
class SceneObjectContainer;

struct ZoomStatePayload {
    /// Shows the whole picture; the other two are then not read.
    bool ZoomOut = false;
    Vector2 Position{0, 0};
    /// The camera size to reach.
    float Zoom = 0;
};

/// Glides the camera in or out after a double tap.
class ZoomState : public Service, public IMergeState, public IPayloadedState<ZoomStatePayload>, public IUpdatable {
public:
    static constexpr float Duration = 1;

    void Enter(ZoomStatePayload payload) override;
    void Update() override;
    void Exit() override { _camera = nullptr; }

private:
    void ReturnToGameplay();

    MergeStateMachine& _machine = Inject();
    InputContext& _input = Inject();
    GameVariables& _variables = Inject();
    SceneObjectContainer& _scene = Inject();

    Handle<MetaCameraView> _camera;
    Vector2 _startPosition{0, 0};
    Vector2 _targetPosition{0, 0};
    float _startZoom = 0;
    float _targetZoom = 0;
    float _timePassed = 0;
};

}  // namespace Code

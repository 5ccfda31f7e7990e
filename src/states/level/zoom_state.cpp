/*
 * Moves the picture camera from where it stands to a target position and size over one second,
 * then goes back to gameplay. Enter fixes both ends of the glide, and Update steps along it by the
 * input's tick. Without a camera or a tick it goes back at once, wherever the camera then is.
 */
#include "states/level/zoom_state.h"

#include "ecs/input_context.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "foundation/injection/scene_object_container.h"
#include "states/level/gameplay_state.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {

REGISTER_SERVICE(ZoomState);

void ZoomState::Enter(ZoomStatePayload payload) {
    _camera = _scene.TryGetObject<MetaCameraView>();
    if (!_camera) return ReturnToGameplay();

    _input.isActiveCameraMovement(true);
    _timePassed = 0;
    _startPosition = _camera->PictureCameraTransform().Position();
    _startZoom = _camera->CameraSize();

    if (payload.ZoomOut) {
        // A double tap asks for the whole picture, as far out as that takes.
        const ZoomOutCameraData whole = CameraExtensions::GetZoomOutCameraData(
            PictureFrame{_variables.ImageRect, _variables.SafeAreaTop, _variables.SafeAreaBottom});
        _targetZoom = whole.CameraSize;
        _targetPosition = {whole.CenterPosition.x, whole.CenterPosition.y + whole.YDelta};
    } else {
        _targetZoom = payload.Zoom;
        // Unequal safe areas shift the target: at zoom 5, with 0.1 at the top and 0.04 at the
        // bottom, it moves up by 0.3.
        _targetPosition =
            payload.Position + Vector2(0, payload.Zoom * (_variables.SafeAreaTop - _variables.SafeAreaBottom));
    }
}

void ZoomState::Update() {
    if (!_input.hasTick() || !_camera) return ReturnToGameplay();

    // Read before the tick is added, so the first update draws the start. With ticks of 0.4 the
    // progress runs 0, 0.4, 0.8, 1; the clamp makes the last step land on the target and the test
    // for 1 exact.
    const float progress = std::min(_timePassed / Duration, 1.0f);
    _timePassed += _input.Tick();
    const float eased = Evaluate(Ease::OutQuad, progress);
    _camera->PictureCameraTransform().SetPosition(Lerp(_startPosition, _targetPosition, eased));
    _camera->SetCameraSize(Lerp(_startZoom, _targetZoom, eased));
    if (progress == 1) ReturnToGameplay();
}

void ZoomState::ReturnToGameplay() {
    _input.isActiveCameraMovement(false);
    _machine.Enter<GameplayState>();
}

}  // namespace Code

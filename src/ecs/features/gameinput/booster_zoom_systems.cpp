#include "ecs/features/gameinput/booster_zoom_systems.h"

#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/game_variables.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {
namespace {

// The global hint does not bother with a smaller change than these.
constexpr float LeastMove = 0.5f;
constexpr float LeastZoom = 0.3f;
// How far into its zoom the magnet is heard.
constexpr float MagnetSoundPoint = 0.8f;

// Toward the side that the arrows leave by. A view held back from the whole picture, so that a cell can still be
// touched, stays on the board, instead of showing the empty margin of the picture on that side.
Vector2 MagnetFocus(MagnetSide side, const ZoomOutCameraData& view, const GameVariables& variables, bool heldBack) {
    const Rect& picture = variables.ImageRect;
    Vector2 focus = view.CenterPosition;
    if (side == MagnetSide::Up) focus.y = picture.Max().y - view.CroppedCameraSize;
    if (side == MagnetSide::Down) focus.y = picture.Min.y + view.CroppedCameraSize;
    if (side == MagnetSide::Left) focus.x = picture.Min.x + view.HalfWidth;
    if (side == MagnetSide::Right) focus.x = picture.Max().x - view.HalfWidth;
    if (!heldBack) return focus + Vector2(0, view.YDelta);
    return CameraExtensions::FrameOnBoard(variables, view.CameraSize, focus);
}

}  // namespace

REGISTER_SERVICE(ZoomOutCameraOnGlobalHintBoosterSystem);
REGISTER_SERVICE(ZoomOutCameraOnMagnetBoosterSystem);

void ZoomOutCameraOnGlobalHintBoosterSystem::Execute() {
    InputContext& input = _board.Input;
    if (!input.isProcessGlobalHintBoosterZoom() || input.isGlobalHintBoosterAnimating()) return;
    input.isInputAvailable(false);
    input.isProcessGlobalHintBoosterZoom(false);
    input.isGlobalHintBoosterAnimating(true);

    const float duration = _boosters.GetMagnetZoomOutDuration();
    const ZoomOutCameraData view = CameraExtensions::GetZoomOutCameraData(_variables);
    MetaCameraView& camera = _board.CameraView();
    const Tween zoom = Tweens::Sequence(this);
    if (Distance(camera.PictureCameraTransform().Position(), view.CenterPosition) > LeastMove) {
        zoom.Append(Tweens::Move(camera.PictureCameraTransform(), view.CenterPosition, duration));
    }
    if (std::abs(camera.CameraSize() - view.CroppedCameraSize) > LeastZoom) {
        zoom.Join(camera.TweenCameraSize(view.CroppedCameraSize, duration));
    }
    zoom.OnComplete(this, [this] {
        _board.ResumeInput();
        _board.Input.isGlobalHintBoosterAnimating(false);
    });
    EcsExtensions::AddTweenToManualUpdate(_board.Tweeners, zoom, true);
}

bool ZoomOutCameraOnMagnetBoosterSystem::Filter(Handle<InputEntity> entity) const {
    return entity->hasProcessMagnetSideClicked() && _board.Input.isProcessMagnetBooster();
}

void ZoomOutCameraOnMagnetBoosterSystem::React(const List<Handle<InputEntity>>&) {
    _board.Input.isInputAvailable(false);
    _board.Input.isAnimatingMagnet(true);

    const float duration = _boosters.GetMagnetZoomOutDuration();
    const ZoomOutCameraData view = CameraExtensions::GetZoomOutCameraData(_variables);
    MetaCameraView& camera = _board.CameraView();
    const bool heldBack = view.CameraSize >= camera.PictureMaxScale();
    const Vector2 focus = MagnetFocus(_board.Input.ProcessMagnetSideClicked(), view, _variables, heldBack);
    Tweens::DelayedCall(this, MagnetSoundPoint * duration, [this] { _board.Audio.PlayMagnetArrowsClip(); });

    const Tween zoom = Tweens::Sequence(this)
                           .Append(camera.TweenCameraSize(view.CameraSize, duration))
                           .Join(Tweens::Move(camera.PictureCameraTransform(), focus, duration));
    zoom.OnComplete(this, [this] {
        _board.ResumeInput();
        _board.Input.isAnimatingMagnet(false);
    });
    EcsExtensions::AddTweenToManualUpdate(_board.Tweeners, zoom, true);
}

}  // namespace Code

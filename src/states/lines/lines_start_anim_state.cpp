#include "states/lines/lines_start_anim_state.h"

#include <cmath>

#include "foundation/injection/scene_object_container.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/lines_level_progress.h"
#include "shop/offers/offers_container_view.h"
#include "states/lines/lines_gameplay_state.h"
#include "states/lines/lines_init_state.h"
#include "ui/settings/exit_view_mediator.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/gameplay_bars_view.h"

namespace Code {

REGISTER_SERVICE(LinesStartAnimState);

namespace {

// A move in by less than this share of the view's size, a fraction of a pixel on any window, is none.
constexpr float StillShare = 1e-3f;

}  // namespace

void LinesStartAnimState::Enter() {
    _visit.Renew();
    _cameraDone = _leaving = false;
    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) {
        bars->OnExitClick.Connect(_visit, [this] { Leave(false); });
    }
    _backKey.OnBack.Connect(_visit, [this] { Leave(true); });
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context || !context->MetaCameraView) {
        _cameraDone = true;
        return;
    }
    // The move sets off once the bars have come in, so that the icons of running offers stand where they stay.
    _cameraSequence = Tweens::DelayedCall(this, context->FatArrowsConfig->StartMoveDelay, [this] { MoveIn(); });
}

void LinesStartAnimState::MoveIn() {
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context || !context->MetaCameraView) {
        _cameraDone = true;
        return;
    }
    const LinesLevelProgress& progress = *context->LevelProgress;
    const FatArrowsConfig& config = *context->FatArrowsConfig;
    MetaCameraView& camera = *context->MetaCameraView;
    // A view saved on another window keeps to this one's limits.
    float zoom = progress.CameraSize != 0 ? std::clamp(progress.CameraSize, context->MinCamScale, context->MaxCamScale)
                                          : context->StartCameraZoomInSize;
    const bool hasPosition = progress.CameraPositionX != 0 || progress.CameraPositionY != 0;
    Vector2 target = camera.PictureCameraTransform().Position();
    if (hasPosition) {
        target =
            FatArrowsCameraUtils::WithinBounds(*context, {progress.CameraPositionX, progress.CameraPositionY}, zoom);
    } else if (progress.CameraSize == 0) {
        // Framed for the bars and the offers' row below them as they now stand, which may differ from when the level
        // was laid out.
        LinesInitState::MeasureRoom(*context, _scene);
        const FatArrowsCameraUtils::OpeningView frame = LinesInitState::FrameBoard(*context, _scene);
        zoom = context->StartCameraZoomInSize = frame.Size;
        target = frame.Position;
    } else {
        // The board stands on the middle of what the bars, and the offers' row below them, leave clear.
        const float top = std::max(context->DeviceSafeAreaPercentTop, OfferColumns::CoveredTop(_scene));
        const Vector2 middle = context->LevelRect.Center();
        const float bottom = context->DeviceSafeAreaPercentBottom + context->StartCameraNoteRoom;
        target = {middle.x, middle.y + zoom * (top - bottom)};
    }
    const auto arrived = [this, context, framed = !hasPosition && progress.CameraSize == 0, target, zoom] {
        _cameraDone = true;
        // Play framed the board there, rather than bring back the player's own view.
        if (!framed) return;
        context->FramedPosition = target;
        context->FramedSize = zoom;
    };
    // A board that opened where play frames it, with the bars as they stood, has nothing to move in to: play begins
    // once the bars have come in, rather than after a move that shows nothing.
    const float size = camera.CameraSize();
    const float still = StillShare * size;
    if (std::abs(zoom - size) <= still && Length(target - camera.PictureCameraTransform().Position()) <= still) {
        camera.SetCameraSize(zoom);
        camera.PictureCameraTransform().SetPosition(target);
        arrived();
        return;
    }
    _cameraSequence = Tweens::Sequence(this)
                          .Append(camera.TweenCameraSize(zoom, config.StartMoveInTime).SetEase(config.StartMoveInEase))
                          .Join(Tweens::Move(camera.PictureCameraTransform(), target, config.StartMoveInTime)
                                    .SetEase(config.StartMoveInEase))
                          .OnComplete(this, arrived);
}

void LinesStartAnimState::Leave(bool byBackKey) {
    if (_leaving) return;
    _leaving = true;
    _gameplay.LeaveBeforePlay(byBackKey);
    // Refused, as in a lesson to come: the zoom goes on to play.
    if (_machine.IsIn<LinesStartAnimState>()) _leaving = false;
}

void LinesStartAnimState::Update() {
    if (!_cameraDone || _leaving) return;
    if (const Ref<FatArrowsContext> context = _container.Context) {
        for (const FatArrowEntity& entity : context->Entities) {
            if (!entity.ArrowUnlocked) FatArrowsCode::SetDotViewVisible(entity, false);
        }
    }
    _machine.Enter<LinesGameplayState>();
}

void LinesStartAnimState::Exit() {
    _visit.End();
    _cameraSequence.Kill();
}

}  // namespace Code

#include "states/lines/lines_start_anim_state.h"

#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/lines/lines_level_progress.h"
#include "shop/offers/offers_container_view.h"
#include "states/lines/lines_gameplay_state.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {

REGISTER_SERVICE(LinesStartAnimState);

void LinesStartAnimState::Enter() {
    _cameraDone = false;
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
    const float zoom = progress.CameraSize != 0 ? progress.CameraSize : context->StartCameraZoomInSize;
    const bool hasPosition = progress.CameraPositionX != 0 || progress.CameraPositionY != 0;
    Vector2 target = camera.PictureCameraTransform().Position();
    if (hasPosition) {
        target = {progress.CameraPositionX, progress.CameraPositionY};
    } else if (const auto offers = OfferColumns::Level(_scene)) {
        // The board stands in the middle of what the icons of running offers leave clear beside them. One whose
        // rows below its first start below them may reach in under their column, so as to stand whole.
        const float across = zoom * camera.PictureCamera().Aspect();
        const float beside = across * offers->ScreenReach() / static_cast<float>(Screen::Size().x);
        const float second = context->LevelRect.Max().y - FatArrowsUtils::CellPositionSize.y;
        const float below = static_cast<float>(Screen::Size().y) / 2 * (1 + (second - target.y) / zoom);
        const float room = std::max(0.f, across - context->LevelRect.Width() / 2);
        target.x -= below <= offers->ScreenFoot() ? std::min(beside, room) : beside;
    }
    _cameraSequence = Tweens::Sequence(this)
                          .Append(camera.TweenCameraSize(zoom, config.StartMoveInTime).SetEase(config.StartMoveInEase))
                          .Join(Tweens::Move(camera.PictureCameraTransform(), target, config.StartMoveInTime)
                                    .SetEase(config.StartMoveInEase))
                          .OnComplete(this, [this] { _cameraDone = true; });
}

void LinesStartAnimState::Update() {
    if (!_cameraDone) return;
    if (const Ref<FatArrowsContext> context = _container.Context) {
        for (const FatArrowEntity& entity : context->Entities) {
            if (!entity.ArrowUnlocked) FatArrowsCode::SetDotViewVisible(entity, false);
        }
    }
    _machine.Enter<LinesGameplayState>();
}

void LinesStartAnimState::Exit() {
    _cameraSequence.Kill();
}

}  // namespace Code

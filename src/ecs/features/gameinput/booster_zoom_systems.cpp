#include "ecs/features/gameinput/booster_zoom_systems.h"

#include <algorithm>

#include "ecs/level_context.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/magnet_pull.h"
#include "ecs/rules/quick_solve_forecast.h"
#include "scripted/tutorials/board_under_overlay.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {
namespace {

// The global hint does not bother with a smaller change than these.
constexpr float LeastMove = 0.5f;
constexpr float LeastZoom = 0.3f;
// Back to a side that the magnet framed, the view goes all the way, since a view drawn out may have come to rest a
// little off it, on the board's middle.
constexpr float LeastHomeChange = 0.01f;
// How far into its zoom the magnet is heard.
constexpr float MagnetSoundPoint = 0.8f;

}  // namespace

REGISTER_SERVICE(ZoomOutCameraOnGlobalHintBoosterSystem);
REGISTER_SERVICE(ZoomOutCameraOnMagnetBoosterSystem);

void ZoomOutCameraOnGlobalHintBoosterSystem::Execute() {
    InputContext& input = _board.Input;
    // Back once the hint has run out, or did not start, and the board takes touches again.
    if (_drawnOut && !input.isProcessGlobalHintBoosterZoom() && !input.isProcessGlobalHintBooster() &&
        !input.isGlobalHintBoosterAnimating() && !input.isGlobalHintActive() && input.isInputAvailable() &&
        !input.hasCurrentTouchPosition()) {
        ZoomBack();
    }
    if (!input.isProcessGlobalHintBoosterZoom() || input.isGlobalHintBoosterAnimating()) return;
    input.isProcessGlobalHintBoosterZoom(false);

    const MetaCameraView& camera = _board.CameraView();
    const CameraPlacement now{camera.PictureCameraTransform().Position(), camera.CameraSize()};
    // As far out as a tile can be touched.
    const CameraPlacement target = CameraRules::DrawnOut(_variables, now, _variables.TouchableSize);
    if (!_drawnOut) _heldSide = _variables.HoldsSide;
    _drawnOut = {_drawnOut ? _drawnOut->first : now, target};
    Glide(target);
}

void ZoomOutCameraOnGlobalHintBoosterSystem::ZoomBack() {
    const auto [before, after] = *std::exchange(_drawnOut, std::nullopt);
    if (_board.Level.isLevelOver()) return;
    // A view that the player has moved since stays where the player took it.
    const MetaCameraView& camera = _board.CameraView();
    if (Distance(camera.PictureCameraTransform().Position(), after.Position) > LeastMove ||
        std::abs(camera.CameraSize() - after.Size) > LeastZoom) {
        return;
    }
    // The player's own view comes back: a side that the magnet framed is held again once it stands there.
    Glide(before, std::exchange(_heldSide, false));
}

void ZoomOutCameraOnGlobalHintBoosterSystem::Glide(CameraPlacement target, bool holdsSide) {
    InputContext& input = _board.Input;
    input.isInputAvailable(false);
    input.isGlobalHintBoosterAnimating(true);
    const float duration = _boosters.GetMagnetZoomOutDuration();
    MetaCameraView& camera = _board.CameraView();
    const Tween glide = Tweens::Sequence(this);
    if (Distance(camera.PictureCameraTransform().Position(), target.Position) >
        (holdsSide ? LeastHomeChange : LeastMove)) {
        glide.Append(Tweens::Move(camera.PictureCameraTransform(), target.Position, duration));
    }
    if (std::abs(camera.CameraSize() - target.Size) > (holdsSide ? LeastHomeChange : LeastZoom)) {
        glide.Join(camera.TweenCameraSize(target.Size, duration));
    }
    glide.OnComplete(this, [this, holdsSide] {
        _board.ResumeInput();
        _board.Input.isGlobalHintBoosterAnimating(false);
        if (!holdsSide) return;
        const MetaCameraView& view = _board.CameraView();
        _variables.SideHeldAt = view.PictureCameraTransform().Position();
        _variables.SideHeldSize = view.CameraSize();
        _variables.HoldsSide = true;
    });
    EcsExtensions::AddTweenToManualUpdate(_board.Tweeners, glide, true);
}

CameraPlacement MagnetViewClearOfQuickSolve(const BoardServices& board, GameVariables& variables,
                                            const IQuickSolveForecast& quickSolve, MagnetSide side) {
    const int flown = EcsExtensions::ArrowsLeftByPull(board, MagnetSide::None).Count() - variables.MagnetPlay.Count();
    const float bottom = variables.SafeAreaBottom;
    variables.MagnetAboveQuickSolve = quickSolve.ComesUpAfter(flown);
    if (variables.MagnetAboveQuickSolve) variables.SafeAreaBottom = variables.QuickSolveSafeAreaBottom;
    const CameraPlacement view = CameraExtensions::MagnetView(variables, side);
    variables.SafeAreaBottom = bottom;
    return view;
}

bool ZoomOutCameraOnMagnetBoosterSystem::Filter(Handle<InputEntity> entity) const {
    return entity->hasProcessMagnetSideClicked() && _board.Input.isProcessMagnetBooster();
}

void ZoomOutCameraOnMagnetBoosterSystem::React(const List<Handle<InputEntity>>&) {
    _board.Input.isInputAvailable(false);
    _board.Input.isAnimatingMagnet(true);

    const float duration = _boosters.GetMagnetZoomOutDuration();
    MetaCameraView& camera = _board.CameraView();
    // Out to the size drawn out, or to the view before the pull where that was farther, or a little farther still
    // where that cuts the board between its lines, never past the size whose tiles can be touched; where nothing out
    // there cuts cleanly it may draw in, by no more than a twentieth of the view before the pull.
    // Weighed where it will rest: holding the side that it frames.
    // On where play goes on once the pull is over.
    _variables.HoldsSide = true;
    const MagnetSide side = _board.Input.ProcessMagnetSideClicked();
    _variables.MagnetPlay = EcsExtensions::ArrowsLeftByPull(_board, side);
    const CameraPlacement target = MagnetViewClearOfQuickSolve(_board, _variables, _quickSolve, side);
    Tweens::DelayedCall(this, MagnetSoundPoint * duration, [this] { _board.Audio.PlayMagnetArrowsClip(); });

    // The view is the magnet's now: a lesson's glide that still runs stops where it stands.
    _overlay.StopGlide();
    const Tween zoom = Tweens::Sequence(this)
                           .Append(camera.TweenCameraSize(target.Size, duration))
                           .Join(Tweens::Move(camera.PictureCameraTransform(), target.Position, duration));
    zoom.OnComplete(this, [this, side, target] {
        _board.ResumeInput();
        _board.Input.isAnimatingMagnet(false);
        _variables.MagnetSideShown = side;
        _variables.SideHeldAt = target.Position;
        _variables.SideHeldSize = target.Size;
    });
    EcsExtensions::AddTweenToManualUpdate(_board.Tweeners, zoom, true);
}

}  // namespace Code

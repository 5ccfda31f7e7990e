#include "ecs/features/gameinput/touch_systems.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/rectangle_extensions.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {
namespace {

bool IsLiveArrow(const LevelImageEntity& cell) {
    return cell.hasArrowDirection() && !cell.isUnlockedArrow() && !cell.isArrowFlying() && !cell.isDelayedBreak() &&
           !cell.hasBlockedByArea();
}

}  // namespace

REGISTER_SERVICE(InitInputSystem);
REGISTER_SERVICE(CreateInputSystem);
REGISTER_SERVICE(AnswerHeldTapSystem);
REGISTER_SERVICE(ProcessTouchUpSystem);
REGISTER_SERVICE(ProcessPictureSingleTapSystem);
REGISTER_SERVICE(ProcessPictureDoubleTapSystem);
REGISTER_SERVICE(CleanupAllClickRequestsSystem);
REGISTER_SERVICE(CleanupInputSystem);

void InitInputSystem::Initialize() {
    _variables.CameraView = _scene.TryGetObject<MetaCameraView>();
    _input.ReplaceCameraView(_variables.CameraView);
}

void CreateInputSystem::Initialize() {
    _input.ReplaceTouchCount(0);
    _input.isFirstPointerOverUi(false);
    _input.isLastPointerOverUi(false);
}

void CreateInputSystem::Execute() {
    const bool taken = _input.isInputAvailable() && !_input.isExitViewVisible();
    FollowFinger(taken);
    if (!taken) {
        // A touch in progress keeps its last state, but a finger that drags on meanwhile has made it a drag: the
        // camera may have moved under it, and its two ends can fall on one cell again.
        if (_fingerTravelled && WasPressed()) _input.isDragStarted(true);
        return;
    }
    if (Input::TouchCount() > 0) {
        const bool begins = !WasPressed();
        if (begins) _input.isFirstPointerOverUi(EventSystem::IsOverInterface(Input::GetTouch(0).Position));
        _input.isValidTouch(!_input.isFirstPointerOverUi() || _input.hasTutorialAllowedArrow());
        ProcessTouch();
        // Taken up only now, the touch starts where the finger is; it is a drag when the finger came there by one.
        if (begins && _fingerTravelled) _input.isDragStarted(true);
    } else if (WasPressed()) {
        EndTouch();
    }
}

void CreateInputSystem::FollowFinger(bool taken) {
    if (Input::TouchCount() == 0) {
        _fingerStart.reset();
        _fingerTravelled = false;
        return;
    }
    if (!_input.hasCameraView() || !_input.CameraView()) return;
    // Viewport points are the screen's own: the camera moving or zooming does not move them.
    const Camera& camera = _input.CameraView()->PictureCamera();
    const Vector2 point = camera.ScreenToViewportPoint(Input::GetTouch(0).Position);
    if (!_fingerStart) {
        _fingerStart = point;
        return;
    }
    // While touches are taken, the pan decides when a touch they follow becomes a drag.
    if ((taken && WasPressed()) || _fingerTravelled) return;
    _fingerTravelled = Distance(*_fingerStart, point) >= CameraRules::DragThreshold(camera);
}

bool CreateInputSystem::WasPressed() const {
    return _input.hasCurrentTouchPosition() && !_input.hasTouchEndPosition();
}

void CreateInputSystem::ProcessTouch() {
    const Vector2 screenPoint = Input::GetTouch(0).Position;
    const Vector2 point = _input.CameraView()->PictureCamera().ScreenToViewportPoint(screenPoint);
    if (!_input.hasTouchStartPosition()) _input.ReplaceTouchStartPosition(point);
    _input.ReplaceTouchCount(Input::TouchCount());

    if (Input::TouchCount() >= 2) {
        TrackPinch(screenPoint, Input::GetTouch(1).Position);
    } else if (_input.hasDoubleTouchDistance()) {
        // The finger that is left of a pinch may not be the one that was followed, so it starts afresh.
        _input.RemoveDoubleTouchDistance();
        _input.RemoveDoubleTouchPreviousDistance();
        _input.ReplaceCurrentTouchPosition(point);
    }
    _input.ReplacePreviousTouchPosition(_input.hasCurrentTouchPosition() ? _input.CurrentTouchPosition() : point);
    _input.ReplaceCurrentTouchPosition(point);
    _input.ReplaceCurrentScreenPosition(screenPoint);
}

void CreateInputSystem::TrackPinch(Vector2 first, Vector2 second) {
    if (_configs.GameConfig->UseZoomPointBetweenFingers && !_input.hasTwoFingerMiddlePosition()) {
        const Camera& camera = _input.CameraView()->PictureCamera();
        _input.ReplaceTwoFingerMiddlePosition(camera.ScreenToWorldPoint((first + second) / 2.0f));
    }
    const float distance = Distance(first, second);
    _input.ReplaceDoubleTouchPreviousDistance(_input.hasDoubleTouchDistance() ? _input.DoubleTouchDistance()
                                                                              : distance);
    _input.ReplaceDoubleTouchDistance(distance);
}

void CreateInputSystem::EndTouch() {
    _input.isLastPointerOverUi(EventSystem::IsOverInterface(_input.CurrentScreenPosition()));
    const bool endsOnBoard = !_input.isLastPointerOverUi() || _input.hasTutorialAllowedArrow();
    _input.isValidTouch(_input.isValidTouch() && endsOnBoard && !_input.isZoomed());
    _input.ReplaceTouchCount(0);
    _input.ReplaceTouchEndPosition(_input.CurrentTouchPosition());
    _input.RemovePreviousTouchPosition();
    _input.RemoveCurrentTouchPosition();
    if (_input.hasTwoFingerMiddlePosition()) _input.RemoveTwoFingerMiddlePosition();
}

void AnswerHeldTapSystem::Initialize() {
    _start.reset();
    _travelled = false;
}

void AnswerHeldTapSystem::Execute() {
    // A touch that goes on once taps are taken again is the touch systems' own.
    if (_input.isInputAvailable() || _input.isExitViewVisible() || _level.isLevelOver() || !_input.hasCameraView()) {
        _start.reset();
        _travelled = false;
        return;
    }
    const MetaCameraView& camera = *_input.CameraView();
    if (Input::TouchCount() > 0) {
        const Vector2 position = Input::GetTouch(0).Position;
        if (!_start && Input::TouchCount() == 1 && !EventSystem::IsOverInterface(position)) {
            _start = position;
        } else if (_start && !_travelled) {
            const Camera& picture = camera.PictureCamera();
            _travelled = Distance(picture.ScreenToViewportPoint(*_start), picture.ScreenToViewportPoint(position)) >=
                         CameraRules::DragThreshold(picture);
        }
        return;
    }
    const std::optional<Vector2> start = std::exchange(_start, std::nullopt);
    if (!start || std::exchange(_travelled, false) || _tutorials.HasActiveSteps()) return;
    const auto cell =
        _cells.GetEntityWithGridPosition(camera.CellAt(camera.PictureCamera().ScreenToViewportPoint(*start)));
    if (cell && IsLiveArrow(*cell) && cell->hasLevelArrowView()) cell->LevelArrowView()->AnimateRefusal();
}

bool ProcessTouchUpSystem::Filter(Handle<InputEntity>) const {
    return _input.hasTouchEndPosition() && _input.hasTouchStartPosition() && _input.isValidTouch();
}

void ProcessTouchUpSystem::React(const List<Handle<InputEntity>>&) {
    const MetaCameraView& camera = *_input.CameraView();
    const Vector2 end = _input.TouchEndPosition();
    if (_input.isDragStarted() || camera.CellAt(end) != camera.CellAt(_input.TouchStartPosition())) return;
    // A release under the bars makes no tap; one beside a button that stands over the board's foot does, on a tile in
    // plain view, while one on the button is the button's.
    if (!RectangleExtensions::IsInRectangle(CameraRules::ShownRect(_variables),
                                            camera.PictureCamera().ViewportToWorldPoint(end)))
        return;

    const auto cell = _cells.GetEntityWithGridPosition(camera.CellAt(end));
    const float window = cell && !IsLiveArrow(*cell) ? DoubleTapSeconds : 0;
    const auto tap = _input.CreateEntity();
    tap->ReplaceTimer(window, window);
    tap->ReplacePictureTap(end, false);
}

void ProcessPictureSingleTapSystem::React(const List<Handle<InputEntity>>& taps) {
    for (const auto& tap : taps) tap->isCleanup(true);
}

// A tap without a window (on a live arrow, or beside the board) is never half of a double tap, not even in the frame
// in which it is made and still holds its spent timer.
void ProcessPictureDoubleTapSystem::Execute() {
    int waiting = 0;
    for (const auto tap : _taps) {
        if (tap->timer().Max <= 0) continue;
        if (IsOnArrow(*tap)) return;
        ++waiting;
    }
    if (waiting < 2) return;
    for (const auto tap : _taps) {
        if (tap->timer().Max <= 0) continue;
        _input.ReplacePictureDoubleTap(tap->pictureTap().Position);
        tap->isCleanup(true);
    }
}

bool ProcessPictureDoubleTapSystem::IsOnArrow(const InputEntity& tap) const {
    const auto cell = _cells.GetEntityWithGridPosition(_input.CameraView()->CellAt(tap.pictureTap().Position));
    return cell && (cell->isArrowFlying() || (cell->hasArrowDirection() && !cell->isUnlockedArrow()));
}

void CleanupAllClickRequestsSystem::Execute() {
    for (const auto request : _requests) request->isCleanup(true);
}

void CleanupInputSystem::React(const List<Handle<InputEntity>>&) {
    using Lookup = InputComponentsLookup;
    for (const int component :
         {Lookup::TouchEndPosition, Lookup::TouchStartPosition, Lookup::DoubleTouchDistance,
          Lookup::DoubleTouchPreviousDistance, Lookup::DragStarted, Lookup::ValidTouch, Lookup::Zoomed,
          Lookup::LastPointerOverUi, Lookup::FirstPointerOverUi, Lookup::TouchStartWorldCell, Lookup::TouchStartItem,
          Lookup::DragCandidate, Lookup::CurrentHoverCell, Lookup::CurrentTouchItem, Lookup::CurrentTouchWorldCell,
          Lookup::BucketModeToggle, Lookup::HoldingHandle, Lookup::HoveringOverBucket}) {
        _input.DestroyAllWith(component);
    }
}

}  // namespace Code

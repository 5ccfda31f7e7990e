/*
 * Gives the rules of the board short ways to ask about the state of the game and to request taps
 * and rechecks, which are left as components for others to handle.
 */
#include "ecs/rules/board_services.h"

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "states/level/merge_state_machine.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {

class GameplayState;

REGISTER_SERVICE(BoardServices);

MetaCameraView& BoardServices::CameraView() const {
    return *Input.CameraView();
}

bool BoardServices::IsInGameplay() const {
    return States.IsIn<GameplayState>();
}

// Only turns input on; outside gameplay it leaves it as it was.
void BoardServices::ResumeInput() {
    if (IsInGameplay()) Input.isInputAvailable(true);
}

// The cell's grid coordinates serve as its world position, which the camera turns into the
// viewport point that the tap carries.
void BoardServices::TapCell(Vector2Int cell, bool outsideTheFrame) {
    // No window either way, so it is never half of a double tap.
    constexpr float PastOneFrame = 0.25f;
    const auto tap = Input.CreateEntity();
    tap->ReplaceTimer(outsideTheFrame ? PastOneFrame : 0, 0);
    tap->ReplacePictureTap(CameraView().PictureCamera().WorldToViewportPoint(cell), false);
}

void BoardServices::RequestRechecks() {
    if (Level.isSecretArrows()) Cells.ReplaceCheckSecretArrowsRequest(true, true);
    if (Level.isEasterEggs()) Level.ReplaceCheckEasterEggs(true);
    if (Level.isBlockedAreas()) Level.ReplaceCheckBlockedAreas(true);
}

// Of a long arrow that is not straight, only the head and the tail take a tap. `longArrow` is read
// only after `hasLongArrow` has been tested.
bool BoardServices::IsTappable(const LevelImageEntity& cell) {
    if (!cell.hasArrowDirection() || cell.isUnlockedArrow() || cell.isArrowFlying()) return false;
    if (cell.isDelayedBreak() || cell.isSecretArrow() || cell.hasBlockedByArea()) return false;
    if (!cell.hasLongArrow()) return true;
    return cell.longArrow().IsStraightArrow || cell.longArrow().IsHead || cell.longArrow().IsTail;
}

}  // namespace Code

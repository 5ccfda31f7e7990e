#include "ecs/rules/board_services.h"

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/arrow_paths.h"
#include "states/level/merge_state_machine.h"
#include "ui/audio/audio_controller.h"
#include "views/level/board/level_arrow_view.h"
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

void BoardServices::ResumeInput() {
    if (IsInGameplay()) Input.isInputAvailable(true);
}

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

bool BoardServices::IsTappable(const LevelImageEntity& cell) {
    if (!cell.hasArrowDirection() || cell.isUnlockedArrow() || cell.isArrowFlying()) return false;
    if (cell.isDelayedBreak() || cell.isSecretArrow() || cell.hasBlockedByArea()) return false;
    if (!cell.hasLongArrow()) return true;
    return cell.longArrow().IsStraightArrow || cell.longArrow().IsHead || cell.longArrow().IsTail;
}

void BoardServices::AnswerStrayTap(const LevelImageEntity* tapped, const List<Vector2Int>& asked) {
    Audio.PlayArrowTapSound();
    if (tapped && IsTappable(*tapped) && tapped->hasLevelArrowView()) {
        ArrowGroup group;
        EcsExtensions::FillLinkedArrowsList(tapped->UniqueId(), group, Level, Cells);
        const PathTest path = PositionExtensions::HasArrowInPath(Level, Cells, group);
        // A blocked arrow bumps into what stands in its way and sounds its soft no, as a wrong move does, though it
        // costs nothing here, its square then flushing red; one that is free but not asked for shakes its head, its
        // square flushing red. Either red holds long enough to be seen beside the arrow asked for lighting up.
        if (path.Blocked && group.Ids.All([&](int id) { return IsTappable(*Cells.GetEntityWithUniqueId(id)); })) {
            EcsExtensions::StartArrowMoveRefused(*this, path.Wall, group.Ids);
            Audio.PlaySfxClip(SoundType::WrongMove);
        } else {
            tapped->LevelArrowView()->AnimateRefusal(true);
        }
    }
    List<Handle<LevelImageEntity>> shown;
    for (const Vector2Int cell : asked) {
        const auto arrow = Cells.GetEntityWithGridPosition(cell);
        if (arrow && IsTappable(*arrow) && arrow->hasLevelArrowView()) shown.Add(arrow);
    }
    // One arrow asked for lights up as a hint's arrow does, beside its jump, and keeps the hint's glow for a few
    // seconds: the player sees which one the lesson waits for, even after looking away from a jump soon over. Where
    // any arrow would do they only jump, as an egg asked for does, whose picture stands where a square would be tinted.
    ArrowGroup first;
    if (!shown.IsEmpty()) EcsExtensions::FillLinkedArrowsList(shown.First()->UniqueId(), first, Level, Cells);
    const bool isOne = shown.All(
        [&](const auto& arrow) { return first.Ids.Contains(arrow->UniqueId()) && !arrow->hasEasterEggBasketIndex(); });
    for (const auto& arrow : shown) {
        arrow->LevelArrowView()->PunchView();
        if (isOne) arrow->LevelArrowView()->AnimateHint();
    }
}

}  // namespace Code

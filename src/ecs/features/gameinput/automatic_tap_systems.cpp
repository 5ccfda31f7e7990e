#include "ecs/features/gameinput/automatic_tap_systems.h"

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "levels/level_type.h"
#include "levels/position_extensions.h"
#include "views/level/board/level_arrow_view.h"

namespace Code {
namespace {

// An armed booster would take any tap for the player's choice of target.
bool IsBoosterArmed(const InputContext& input) {
    return input.isProcessHammerBooster() || input.isProcessBombBooster();
}

// A lesson keeps every cell but those it shows from the board. The board's own taps there are no touch of the
// player's: they are left unmade, rather than dropped once a frame.
bool KeptFromTheBoard(const InputContext& input, Vector2Int cell) {
    return input.hasTutorialAllowedArrow() && !input.TutorialAllowedArrow().Contains(cell);
}

Vector2Int CellUnderView(const LevelImageEntity& cell) {
    return PositionExtensions::RoundToCell(cell.LevelArrowView()->Self().Position());
}

bool OpensWhenCrossed(const LevelImageEntity& cell) {
    return cell.isDataArrow() && !cell.isUnlockedArrow() && cell.ArrowDirection() == ArrowDirection::None &&
           !(cell.hasLongArrow() && cell.longArrow().IsStraightArrow);
}

}  // namespace

REGISTER_SERVICE(HandleFlyingArrowHittingStuffSystem);
REGISTER_SERVICE(ProcessLevelEndTimerCellsTapSystem);

void HandleFlyingArrowHittingStuffSystem::Execute() {
    if (IsBoosterArmed(_board.Input)) return;
    for (const auto arrow : _flying) {
        const auto crossed = _board.Cells.GetEntityWithGridPosition(CellUnderView(*arrow));
        if (crossed && OpensWhenCrossed(*crossed) && !KeptFromTheBoard(_board.Input, crossed->GridPosition()))
            _board.TapCell(crossed->GridPosition());
    }
}

void ProcessLevelEndTimerCellsTapSystem::Execute() {
    if (_board.Level.GameplayType() != LevelGameplayType::TimerMode || IsBoosterArmed(_board.Input)) return;
    for (const auto cell : _locked) {
        if (cell->ArrowDirection() != ArrowDirection::None) return;
    }
    for (const auto cell : _locked) {
        if (!cell->hasLevelArrowView()) continue;
        if (KeptFromTheBoard(_board.Input, CellUnderView(*cell))) continue;
        cell->isDisablePunchText(true);
        _board.TapCell(CellUnderView(*cell));
    }
}

}  // namespace Code

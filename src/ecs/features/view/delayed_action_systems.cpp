/*
 * Carries out actions that were put off until a timer or a tween ended. Two systems react to a
 * removed timer, one by opening the cell and the other by marking the marker for cleanup. The
 * third goes through finished tweens and turns them into paint requests on the input context.
 */
#include "ecs/features/view/delayed_action_systems.h"

#include "ecs/input_context.h"
#include "ecs/item_context.h"
#include "ecs/level_context.h"
#include "ecs/rules/arrow_moves.h"
#include "views/level/board/level_arrow_view.h"

namespace Code {

REGISTER_SERVICE(DelayedArrowBreakSystem);
REGISTER_SERVICE(CleanupActiveUnlockSystem);
REGISTER_SERVICE(FinishDoubleTapAnimationSystem);

void DelayedArrowBreakSystem::React(const List<Handle<LevelImageEntity>>& cells) {
    for (const auto& cell : cells) {
        if (cell->isDataArrow()) {
            cell->LevelArrowView()->AnimateDestroy();
            const auto particle = _board.Items.CreateEntity();
            particle->ReplaceParticleType(ParticleType::ArrowExplosion);
            particle->ReplaceItemPosition(cell->LevelArrowView()->Self().Position());
        }
        // Cells without arrow data are opened too; only the effect above is limited to those that
        // have it.
        EcsExtensions::ArrowUnlock(_board, cell, false);
        cell->isArrowToExplode(true);
    }
}

void CleanupActiveUnlockSystem::React(const List<Handle<LevelImageEntity>>& markers) {
    for (const auto& marker : markers) marker->isCleanup(true);
}

void FinishDoubleTapAnimationSystem::Execute() {
    if (_board.Level.isLevelOver()) return;
    for (const auto animation : _finished) {
        const auto item = _board.Items.GetEntityWithUniqueId(animation->doubleTapAnimation().ItemId);
        // Item and cell are looked up by id, and a request is made only if both are still there
        // when the tween ends.
        const auto cell = _board.Cells.GetEntityWithUniqueId(animation->doubleTapAnimation().ColorCellId);
        if (item && cell) _board.Input.CreateEntity()->ReplacePaintColorRequest(item, cell);
    }
}

}  // namespace Code

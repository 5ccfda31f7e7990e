/*
 * Opens a whole arrow at once and asks for its explosions. BurstArrow gathers the cells that
 * belong together, leaves out the open ones, lets BreakCells unlock and shrink the rest, and puts
 * particle requests on the item context, which CreateParticleSystem serves later.
 */
#include "ecs/rules/arrow_breaking.h"

#include "ecs/item_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/board_services.h"
#include "ecs/rules/long_arrows.h"
#include "views/level/board/level_arrow_view.h"

namespace Code::EcsExtensions {

// Accepts a null handle and answers false. Cells blocked by an area or tied to an Easter egg
// basket are refused even when closed.
bool IsBreakable(Handle<LevelImageEntity> cell) {
    if (!cell || !cell->hasArrowDirection() || !cell->hasLevelArrowView() || !cell->hasColor32()) return false;
    return !cell->isUnlockedArrow() && !cell->hasBlockedByArea() && !cell->hasEasterEggBasketIndex();
}

CellList LinkedCells(const BoardServices& board, const LevelImageEntity& cell) {
    ArrowGroup group;
    FillLinkedArrowsList(cell.UniqueId(), group, board.Level, board.Cells);
    return group.Ids.Select([&](int id) { return board.Cells.GetEntityWithUniqueId(id); });
}

// A long arrow is gathered by its parts, any other by the group it is linked to.
CellList WholeArrow(const BoardServices& board, Handle<LevelImageEntity> cell) {
    if (!cell->hasLongArrow()) return LinkedCells(board, *cell);
    CellList cells;
    FillLongArrowList(cell, cells, board.Cells);
    return cells;
}

void BreakCells(BoardServices& board, const CellList& cells, bool useEvent) {
    for (const auto cell : cells) {
        if (cell->isUnlockedArrow()) continue;
        ArrowUnlock(board, cell, useEvent);
        // A cell without a view is still opened; only the shrinking is left out.
        if (!cell->hasLevelArrowView()) continue;

        // The view of an open cell would go back to its pool at once.
        cell->isViewAnimating(true);
        cell->LevelArrowView()->AnimateDestroy();
        // Once the flag falls, CleanupArrowViewsAfterAnimationSystem can recycle the view, so the
        // delay has to last as long as the shrinking.
        const Tween shrinking =
            Tweens::DelayedCall(cell, LevelArrowView::DestroyDuration, [cell] { cell->isViewAnimating(false); });
        AddTweenToManualUpdate(board.Tweeners, shrinking);
    }
}

CellList BurstArrow(BoardServices& board, Handle<LevelImageEntity> cell, bool useEvent) {
    const CellList cells = WholeArrow(board, cell).Where([](const auto& part) { return !part->isUnlockedArrow(); });
    BreakCells(board, cells, useEvent);
    // A long arrow explodes at each part just broken, any other only at the given cell: four
    // closed parts give four explosions, a linked group of four gives one.
    for (const auto& part : cell->hasLongArrow() ? cells : CellList{cell}) {
        RequestParticle(board, ParticleType::ArrowExplosion, *part);
    }
    return cells;
}

// The caller gets the entity back and can still add an AudioDelay before CreateParticleSystem
// picks it up. Without an arrow view, the grid position stands in for the view's own.
Handle<ItemEntity> RequestParticle(BoardServices& board, ParticleType type, const LevelImageEntity& cell) {
    const auto request = board.Items.CreateEntity();
    request->ReplaceParticleType(type);
    request->ReplaceItemPosition(cell.hasLevelArrowView() ? cell.LevelArrowView()->Self().Position()
                                                          : Vector2(cell.GridPosition()));
    return request;
}

}  // namespace Code::EcsExtensions

/*
 * Declares a system driven by one group of cells: closed ones with arrow data that ask for a
 * refresh. The view is made in one step, and separate steps then work on that same view, so each
 * part of the look can change without touching the others.
 */
#pragma once

#include "ecs/level_image_context.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class ItemFactory;
class LevelContext;

/// Gives each locked arrow its view, and dresses the view again whenever its cell asks.
class CreateArrowViewsSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_waiting; }

    void CreateView(LevelImageEntity& cell);
    void AddEventArrows(LevelArrowView& view, const List<Handle<LevelImageEntity>>& group);
    void ApplyKind(LevelImageEntity& cell, LevelArrowView& view);
    void ApplyEgg(const LevelImageEntity& cell, LevelArrowView& view);
    void ApplySize(LevelArrowView& view);
    void ApplyLongArrowLook(const LevelImageEntity& cell, LevelArrowView& view);

    LevelImageContext& _cells = Inject();
    LevelContext& _level = Inject();
    ConfigsProvider& _configs = Inject();
    ItemFactory& _factory = Inject();
    // NeedRefreshView is what makes a cell wait, so a cell that already has a view returns here
    // when the flag is raised again. An unlocked cell, or one marked for cleanup, stays out even
    // with the flag set.
    Group<LevelImageEntity>& _waiting = _cells.GetGroup(
        Cell::AllOf(Cell::GridPosition, Cell::UniqueId, Cell::ArrowDirection, Cell::NeedRefreshView, Cell::DataArrow)
            .NoneOf(Cell::UnlockedArrow, Cell::Cleanup));
};

}  // namespace Code

/*
 * Declares two systems that meet in the LevelPixelView component of a cell. One works through a
 * group of cells that lack it and fills it in; the other waits for the unlock and uses it.
 */
#pragma once

#include "ecs/level_image_context.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class ItemFactory;

/// Gives every open cell its dot.
class CreateLevelPixelViewsSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_waiting; }

    LevelImageContext& _cells = Inject();
    ItemFactory& _factory = Inject();
    // A cell leaves this group as soon as it has its view, and one marked for cleanup is not given
    // a new one.
    Group<LevelImageEntity>& _waiting =
        _cells.GetGroup(Cell::AllOf(Cell::GridPosition, Cell::UniqueId, Cell::ArrowDirection, Cell::UnlockedArrow)
                            .NoneOf(Cell::LevelPixelView, Cell::Cleanup));
};

/// Shows the dot of a cell that has just opened.
class ToggleDotUnderArrowSystem : public Service, public ReactiveSystem<LevelImageEntity> {
public:
    // Reacts to the flag being added, so a cell that simply stays unlocked is not handled again.
    ToggleDotUnderArrowSystem() { Watch(_cells, LevelImageMatcher::UnlockedArrow.Added()); }

private:
    bool Filter(Handle<LevelImageEntity> cell) const override;
    void React(const List<Handle<LevelImageEntity>>& cells) override;

    LevelImageContext& _cells = Inject();
    ConfigsProvider& _configs = Inject();
};

}  // namespace Code

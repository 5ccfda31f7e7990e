#pragma once

#include "ecs/level_image_context.h"
#include "ecs/tweeners_context.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class LevelContext;

/// Returns the view of an arrow that has gone. The cell keeps its handle, so that the view is reset with the level.
class CleanupArrowViewsAfterAnimationSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_gone; }

    LevelImageContext& _cells = Inject();
    Group<LevelImageEntity>& _gone =
        _cells.GetGroup(Cell::AllOf(Cell::UnlockedArrow, Cell::LevelArrowView)
                            .NoneOf(Cell::ArrowFlying, Cell::ViewAnimating, Cell::ViewCleanedUp));
};

/// Disposes the arrow views of cells that are being removed, and at the end of the level all of them.
class CleanupLevelArrowViewSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_removed; }
    void TearDown() override;

    LevelImageContext& _cells = Inject();
    Group<LevelImageEntity>& _all = _cells.GetGroup(Cell::AllOf(Cell::LevelArrowView, Cell::DataArrow));
    Group<LevelImageEntity>& _removed =
        _cells.GetGroup(Cell::AllOf(Cell::LevelArrowView, Cell::DataArrow, Cell::Cleanup));
};

/// The same for dots.
class CleanupLevelPixelViewSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_removed; }
    void TearDown() override;

    LevelImageContext& _cells = Inject();
    Group<LevelImageEntity>& _all = _cells.GetGroup(Cell::LevelPixelView);
    Group<LevelImageEntity>& _removed = _cells.GetGroup(Cell::AllOf(Cell::LevelPixelView, Cell::Cleanup));
};

/// A pooled view that a tween may carry along.
class IItemMergeView : public Object {
public:
    virtual void RecycleView() = 0;
};

class RecycleItemViewOnTweenEndSystem : public Service, public System {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_carriers; }
    void TearDown() override;

    TweenersContext& _tweeners = Inject();
    Group<TweenersEntity>& _carriers = _tweeners.GetGroup(TweenersMatcher::ItemViewCleanup);
};

/// Returns the picture and the closing wave when the level is left.
class CleanupLevelBgViewSystem : public Service, public System {
    void TearDown() override;

    LevelContext& _level = Inject();
};

}  // namespace Code

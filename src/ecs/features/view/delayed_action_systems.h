#pragma once

#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "ecs/tweeners_context.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

/// Breaks an arrow whose delay has run out.
class DelayedArrowBreakSystem : public Service, public ReactiveSystem<LevelImageEntity> {
public:
    DelayedArrowBreakSystem() { Watch(_board.Cells, LevelImageMatcher::Timer.Removed()); }

private:
    bool Filter(Handle<LevelImageEntity> cell) const override { return cell->isDelayedBreak() && !cell->hasTimer(); }
    void React(const List<Handle<LevelImageEntity>>& cells) override;

    BoardServices& _board = Inject();
};

/// Removes the marker of an unlock whose time has run out.
class CleanupActiveUnlockSystem : public Service, public ReactiveSystem<LevelImageEntity> {
public:
    CleanupActiveUnlockSystem() { Watch(_cells, LevelImageMatcher::Timer.Removed()); }

private:
    bool Filter(Handle<LevelImageEntity> marker) const override {
        return marker->isActiveUnlock() && !marker->hasTimer();
    }
    void React(const List<Handle<LevelImageEntity>>& markers) override;

    LevelImageContext& _cells = Inject();
};

/// Asks for a cell to be painted once the item that a double tap sent to it has arrived.
class FinishDoubleTapAnimationSystem : public Service, public System {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_finished; }

    BoardServices& _board = Inject();
    Group<TweenersEntity>& _finished =
        _board.Tweeners.GetGroup(TweenersMatcher::AllOf(TweenersMatcher::Cleanup, TweenersMatcher::DoubleTapAnimation));
};

}  // namespace Code

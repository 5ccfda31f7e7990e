#pragma once

#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

/// A flying arrow taps the arrowless cells that it crosses.
class HandleFlyingArrowHittingStuffSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_flying; }

    BoardServices& _board = Inject();
    Group<LevelImageEntity>& _flying = _board.Cells.GetGroup(Cell::AllOf(
        Cell::UnlockedArrow, Cell::ArrowFlying, Cell::ArrowDirection, Cell::GridPosition, Cell::LevelArrowView));
};

/// Once only arrowless cells are left of a timed level, taps them for the player.
class ProcessLevelEndTimerCellsTapSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_locked; }

    BoardServices& _board = Inject();
    Group<LevelImageEntity>& _locked =
        _board.Cells.GetGroup(Cell::AllOf(Cell::ArrowDirection, Cell::GridPosition).NoneOf(Cell::UnlockedArrow));
};

}  // namespace Code

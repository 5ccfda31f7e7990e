#pragma once

#include "ecs/components/magnet_side.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "ecs/rules/ecs_utils.h"
#include "ecs/tweeners_context.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class ProcessBlockedAreaUnlockSystem;

/// Picks every arrow that points to the chosen side. Each waits a little longer than the one before it in its line.
class ProcessMagnetBoosterSystem : public Service, public System {
    void Execute() override;

    /// These two tell whether they met an arrow.
    bool UnlockArrowsByDirection(MagnetSide side);
    bool PickLine(Vector2Int edge, ArrowDirection direction);

    BoardServices& _board = Inject();
    BoostersController& _boosters = Inject();
    Group<TweenersEntity>& _slides = _board.Tweeners.GetGroup(TweenersMatcher::MagnetUiAnimationInProcess);
};

/// Sends off the picked arrows whose wait is over.
class ProcessMagnetArrowsSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;

    void Release(Handle<LevelImageEntity> arrow);

    BoardServices& _board = Inject();
    ProcessBlockedAreaUnlockSystem& _blockedAreas = Inject();
    Group<LevelImageEntity>& _arrowsGroup = _board.Cells.GetGroup(
        Cell::AllOf(Cell::DataArrow, Cell::ArrowDirection, Cell::MagnetUnlockedArrow, Cell::MagnetArrowComboSound)
            .NoneOf(Cell::UnlockedArrow, Cell::ArrowFlying, Cell::Cleanup, Cell::Timer));
    /// Picked, but opened by something else meanwhile.
    Group<LevelImageEntity>& _lost =
        _board.Cells.GetGroup(Cell::AllOf(Cell::MagnetArrowComboSound, Cell::UnlockedArrow).NoneOf(Cell::ArrowFlying));
};

/// A pulled arrow breaks the arrows in its way, unless they are golden or point its own way.
class DestroyArrowsUnderFlyingByMagnetSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_arrowsGroup; }

    BoardServices& _board = Inject();
    ProcessBlockedAreaUnlockSystem& _blockedAreas = Inject();
    Group<LevelImageEntity>& _arrowsGroup =
        _board.Cells.GetGroup(Cell::AllOf(Cell::DataArrow, Cell::ArrowDirection, Cell::MagnetUnlockedArrow,
                                          Cell::MagnetArrowComboSound, Cell::UnlockedArrow, Cell::ArrowFlying)
                                  .NoneOf(Cell::Cleanup, Cell::Timer));
};

/// Greys the magnet's button out from the pick of a side until its arrows have landed, when a tap on it is refused, so
/// that the tap's shake reads as "not yet".
class ShowMagnetWaitSystem : public Service, public System {
    void Execute() override;
    void TearDown() override;

    BoardServices& _board = Inject();
    BoostersController& _boosters = Inject();
    Group<LevelImageEntity>& _activeMagnets = EcsUtils::ActiveMagnetGroup(_board.Cells);
    bool _isWaiting = false;
};

}  // namespace Code

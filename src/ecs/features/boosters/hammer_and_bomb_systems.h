#pragma once

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "ecs/tweeners_context.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class ProcessBlockedAreaUnlockSystem;

/// A booster that is armed, and then acts on the arrow that the player taps.
class TargetedBoosterSystem : public Service, public System {
protected:
    /// Strikes the arrows under this frame's taps, and tells whether there were any.
    bool StrikeTargets();

    BoardServices& _board = Inject();
    BoostersController& _boosters = Inject();
    Group<InputEntity>& _tapGroup =
        _board.Input.GetGroup(InputMatcher::AllOf(InputMatcher::PictureTap).NoneOf(InputMatcher::Cleanup));

private:
    virtual void Strike(Handle<LevelImageEntity> target) = 0;
};

/// The hammer opens one arrow at once. A miss ends its mode for nothing.
class ProcessHammerBoosterSystem : public TargetedBoosterSystem {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_tapGroup; }
    void Strike(Handle<LevelImageEntity> target) override;

    ProcessBlockedAreaUnlockSystem& _blockedAreas = Inject();
    Group<TweenersEntity>& _slides = _board.Tweeners.GetGroup(TweenersMatcher::HammerUiAnimationInProcess);
};

/// The bomb opens one arrow, and lights a fuse there.
class ProcessBombBoosterSystem : public TargetedBoosterSystem {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_tapGroup; }
    void Strike(Handle<LevelImageEntity> target) override;

    Group<TweenersEntity>& _slides = _board.Tweeners.GetGroup(TweenersMatcher::BombUiAnimationInProcess);
};

/// Carries out the blasts whose fuses have burnt down, and only then announces the cells that they opened.
class ProcessExplosionFromBombSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    ProcessExplosionFromBombSystem() { Watch(_board.Input, InputMatcher::Timer.Removed()); }

private:
    using Cell = LevelImageMatcher;

    bool Filter(Handle<InputEntity> fuse) const override;
    void React(const List<Handle<InputEntity>>& fuses) override;
    void Blast(Vector2Int center, BombType type);

    BoardServices& _board = Inject();
    BoostersController& _boosters = Inject();
    ProcessBlockedAreaUnlockSystem& _blockedAreas = Inject();
    Group<LevelImageEntity>& _pendingArrows =
        _board.Cells.GetGroup(Cell::AllOf(Cell::ArrowToExplode, Cell::PendingCellUnlock).NoneOf(Cell::Cleanup));
};

/// Lights the fuse of each bomb cell that has opened, so that blasts chain.
class ProcessBombCellExplodeSystem : public Service, public System {
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_explodeGroup; }

    BoardServices& _board = Inject();
    BoostersController& _boosters = Inject();
    Group<LevelEntity>& _explodeGroup = _board.Level.GetGroup(LevelMatcher::BombExplode);
};

}  // namespace Code

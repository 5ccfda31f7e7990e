#pragma once

#include "ecs/input_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class GameVariables;
class SceneObjectContainer;

/// Takes the mark off the arrow that the last hint showed: a new hint, or another booster armed, leaves it no longer
/// meant.
void HideLastHintMark(InputContext& input, LevelImageContext& cells);

/// The hint: the camera glides to one free arrow, which blinks.
class ProcessHintBoosterSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;

    /// A long arrow only when no other is free.
    Handle<LevelImageEntity> ChooseArrow() const;
    void SetCameraToHint(const LevelImageEntity& arrow);
    void SequenceState(bool isStart);

    BoardServices& _board = Inject();
    GameVariables& _variables = Inject();
    BoostersController& _boosters = Inject();
    Group<LevelImageEntity>& _group = _board.Cells.GetGroup(
        Cell::AllOf(Cell::GridPosition, Cell::ArrowDirection, Cell::DataArrow, Cell::LevelArrowView)
            .NoneOf(Cell::UnlockedArrow, Cell::LongArrowLink, Cell::Cleanup, Cell::SecretArrow, Cell::BlockedByArea));
};

/// On request, tints every free arrow or takes the tint off all.
class ProcessHintedArrowsSystems : public Service, public System {
    using Cell = LevelImageMatcher;

    void Execute() override;

    BoardServices& _board = Inject();
    Group<LevelImageEntity>& _group =
        _board.Cells.GetGroup(Cell::AllOf(Cell::GridPosition, Cell::ArrowDirection, Cell::DataArrow)
                                  .NoneOf(Cell::UnlockedArrow, Cell::Cleanup, Cell::BlockedByArea));
    List<Handle<LevelImageEntity>> _hintArrows;
};

/// While the global hint runs, has the arrows that a tap has freed tinted too.
class ProcessGlobalHintArrowClickedSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    ProcessGlobalHintArrowClickedSystem() { Watch(_input, InputMatcher::ArrowClicked.Added()); }

private:
    void React(const List<Handle<InputEntity>>&) override;

    InputContext& _input = Inject();
};

/// Starts the global hint, once the camera has zoomed out for it.
class ProcessGlobalHintBoosterSystem : public Service, public System {
    void Execute() override;

    BoardServices& _board = Inject();
    BoostersController& _boosters = Inject();
    SceneObjectContainer& _scene = Inject();
};

/// Counts the global hint down while the board takes touches, and ends it.
class ProcessGlobalHintTimerSystem : public Service, public System {
    void Execute() override;
    void TearDown() override;

    void UpdateTimer();
    void End(bool isInstant);

    InputContext& _input = Inject();
    BoostersController& _boosters = Inject();
    SceneObjectContainer& _scene = Inject();
    /// The plate has begun to pulse.
    bool _isAnimating = false;
};

/// No booster is taken while the hint glides and blinks, nor while a global hint is under way: the bar's buttons stand
/// faint meanwhile, rather than leave a tap that seems lost.
class ShowBoostersHeldSystem : public Service, public System {
    void Execute() override;
    void TearDown() override { _isHeld = false; }

    InputContext& _input = Inject();
    BoostersController& _boosters = Inject();
    bool _isHeld = false;
};

}  // namespace Code

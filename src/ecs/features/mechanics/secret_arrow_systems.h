#pragma once

#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

/// On request, puts a rule about hidden arrows to every covered arrow.
class SecretRuleSystem : public Service, public System {
protected:
    explicit SecretRuleSystem(bool isHard) : _isHard(isHard) {}

    BoardServices& _board = Inject();

private:
    using Cell = LevelImageMatcher;

    void Execute() final;
    virtual void Apply(LevelImageEntity& arrow, int openSides) = 0;

    bool _isHard;
    Group<LevelImageEntity>& _arrows =
        _board.Cells.GetGroup(Cell::AllOf(Cell::GridPosition, Cell::ArrowDirection, Cell::Color32)
                                  .NoneOf(Cell::UnlockedArrow, Cell::BombCell));
};

/// An arrow is secret while arrows cover all of its four sides.
class ProcessSecretArrowsSystem : public SecretRuleSystem {
public:
    ProcessSecretArrowsSystem() : SecretRuleSystem(false) {}

private:
    void Apply(LevelImageEntity& arrow, int openSides) override { arrow.isSecretArrow(openSides == 0); }
};

/// A hard secret wears down as its sides open, and shows its arrow once more are open than the stage it began at.
class ProcessHardSecretArrowsSystem : public SecretRuleSystem {
public:
    ProcessHardSecretArrowsSystem() : SecretRuleSystem(true) {}

private:
    void Apply(LevelImageEntity& arrow, int openSides) override;
};

/// Covers and uncovers the views of secret arrows.
class ToggleSecretArrowsSystem : public Service, public ReactiveSystem<LevelImageEntity> {
public:
    /// More arrows than this are uncovered all at once, and not in turn.
    static constexpr int HighestSequnceAnimationArrowsCount = 3;

    ToggleSecretArrowsSystem();

    /// The order in which arrows uncovered together show in turn: round their middle, clockwise.
    static List<int> RevealOrder(const List<Vector2Int>& cells);

private:
    bool Filter(Handle<LevelImageEntity> cell) const override { return cell->hasLevelArrowView(); }
    void React(const List<Handle<LevelImageEntity>>& cells) override;

    void ShowHardSecret(const LevelImageEntity& cell, bool isAnimated);
    void AnimateArrows(const List<Handle<LevelImageEntity>>& revealed, bool inTurn);

    BoardServices& _board = Inject();
};

}  // namespace Code

#pragma once

#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

class SceneObjectContainer;
class TutorialController;

/// The level is lost with its last heart or, against the clock, with its last second.
class CheckLevelFailSystem : public Service, public System {
    void Execute() override;

    BoardServices& _board = Inject();
};

/// The level is won when every arrow has gone and nothing is still happening.
class ProcessLevelEndSystem : public Service, public System {
    using Cell = LevelImageMatcher;

    void Initialize() override;
    void Execute() override;
    bool IsBusy() const;

    BoardServices& _board = Inject();
    TutorialController& _tutorials = Inject();
    Group<LevelImageEntity>& _lockedArrows =
        _board.Cells.GetGroup(Cell::AllOf(Cell::DataArrow).NoneOf(Cell::UnlockedArrow));
    Group<LevelImageEntity>& _animatingEasterBaskets = _board.Cells.GetGroup(Cell::AnimatingEggToBasket);
};

/// The won level's screen has its pictures made and uploaded while the last arrows fly, rather than in its first
/// frames; they are held from then on only, and go with the level's scene.
class PrepareWinScreenSystem : public Service, public System {
public:
    /// So few arrows left that the board is nearly clear.
    static constexpr int ArrowsLeftToPrepare = 5;

private:
    using Cell = LevelImageMatcher;

    void Initialize() override;
    void Execute() override;

    BoardServices& _board = Inject();
    SceneObjectContainer& _scene = Inject();
    Group<LevelImageEntity>& _lockedArrows =
        _board.Cells.GetGroup(Cell::AllOf(Cell::DataArrow).NoneOf(Cell::UnlockedArrow));
    bool _isPrepared = false;
};

}  // namespace Code

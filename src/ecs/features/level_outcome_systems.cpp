#include "ecs/features/level_outcome_systems.h"

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/rules/ecs_utils.h"
#include "levels/level_type.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "states/level/lose/game_lost_state.h"
#include "states/level/merge_state_machine.h"
#include "states/level/story_next_state.h"
#include "states/level/win/level_end_state.h"

namespace Code {

REGISTER_SERVICE(CheckLevelFailSystem);
REGISTER_SERVICE(ProcessLevelEndSystem);

void CheckLevelFailSystem::Execute() {
    if (!_board.IsInGameplay()) return;
    const LevelContext& level = _board.Level;
    const bool isLost = level.GameplayType() == LevelGameplayType::TimerMode
                            ? level.LevelTimer() <= 0
                            : !level.isInfiniteHearts() && level.HeartsRemaining() <= 0;
    if (isLost) _board.States.Enter<GameLostState>();
}

void ProcessLevelEndSystem::Initialize() {
    _board.Level.isLevelOver(false);
}

void ProcessLevelEndSystem::Execute() {
    if (!_board.IsInGameplay() || !_lockedArrows.IsEmpty() || IsBusy()) return;
    if (_board.Level.hasStory() && !_board.Level.isStoryCompleted()) {
        _board.States.Enter<StoryNextState>(false);
    } else {
        _board.States.Enter<LevelEndState>(LevelEndPayload{.IsFastEnd = false});
    }
}

bool ProcessLevelEndSystem::IsBusy() const {
    return _board.Input.isAnimatingMagnet() || _tutorials.HasActiveSteps() || !_animatingEasterBaskets.IsEmpty() ||
           !EcsUtils::CanStartLevelFinish(_board.Level, _board.Input, _board.Cells);
}

}  // namespace Code

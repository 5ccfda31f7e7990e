#include "states/level/win/level_end_state.h"

#include "ecs/level_context.h"

namespace Code {

REGISTER_SERVICE(LevelEndState);

void LevelEndState::Enter(LevelEndPayload) {
    _level.isLevelOver(true);
    // UNFINISHED: the win sequence
}

}  // namespace Code

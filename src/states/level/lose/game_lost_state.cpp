#include "states/level/lose/game_lost_state.h"

namespace Code {

REGISTER_SERVICE(GameLostState);

void GameLostState::Enter() {
    // UNFINISHED: the lose screen
}

}  // namespace Code

#include "states/game/game_state_machine.h"

namespace Code {

REGISTER_SERVICE(GameStateMachine);

}  // namespace Code

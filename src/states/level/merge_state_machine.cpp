/*
 * Registers the state machine that the level's states move through.
 */
#include "states/level/merge_state_machine.h"

namespace Code {

REGISTER_SERVICE(MergeStateMachine);

}  // namespace Code

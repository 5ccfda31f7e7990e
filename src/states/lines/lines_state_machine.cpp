/*
 * Registers the machine that Lines states inject to switch phases; its behaviour is inherited.
 */
#include "states/lines/lines_state_machine.h"

namespace Code {

REGISTER_SERVICE(LinesStateMachine);

}  // namespace Code

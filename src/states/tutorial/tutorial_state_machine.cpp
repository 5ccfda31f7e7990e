/*
 * Makes the tutorials' state machine available as an injectable service.
 */
#include "states/tutorial/tutorial_state_machine.h"

namespace Code {

REGISTER_SERVICE(TutorialStateMachine);

}  // namespace Code

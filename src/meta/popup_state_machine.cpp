/*
 * Registers PopupStateMachine as a service, so that other classes can inject it.
 */
#include "meta/popup_state_machine.h"

namespace Code {

REGISTER_SERVICE(PopupStateMachine);

}  // namespace Code

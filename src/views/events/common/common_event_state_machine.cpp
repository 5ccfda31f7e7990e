/*
 * Registers the event window's state machine as a service; its behaviour comes from the base
 * template, to which the class adds nothing.
 */
#include "views/events/common/common_event_state_machine.h"

namespace Code {

REGISTER_SERVICE(CommonEventStateMachine);

}  // namespace Code

#include "meta/meta_state_machine.h"

namespace Code {

REGISTER_SERVICE(MetaStateMachine);

}  // namespace Code

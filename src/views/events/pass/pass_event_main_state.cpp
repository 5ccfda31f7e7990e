#include "views/events/pass/pass_event_main_state.h"

namespace Code {

REGISTER_SERVICE(PassEventMainState);

}  // namespace Code

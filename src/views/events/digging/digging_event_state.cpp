#include "views/events/digging/digging_event_state.h"

namespace Code {

REGISTER_SERVICE(DiggingEventState);

}  // namespace Code

#include "views/events/lines/lines_event_main_state.h"

namespace Code {

REGISTER_SERVICE(LinesEventMainState);

}  // namespace Code

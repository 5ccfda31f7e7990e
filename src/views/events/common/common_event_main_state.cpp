#include "views/events/common/common_event_main_state.h"

namespace Code {

REGISTER_SERVICE(CommonEventMainState);

}  // namespace Code

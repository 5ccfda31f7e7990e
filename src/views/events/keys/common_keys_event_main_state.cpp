#include "views/events/keys/common_keys_event_main_state.h"

namespace Code {

REGISTER_SERVICE(CommonKeysEventMainState);

}  // namespace Code

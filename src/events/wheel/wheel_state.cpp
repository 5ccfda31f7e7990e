#include "events/wheel/wheel_state.h"

namespace Code {

REGISTER_SERVICE(WheelState);

}  // namespace Code

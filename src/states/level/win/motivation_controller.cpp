#include "states/level/win/motivation_controller.h"

namespace Code {

REGISTER_SERVICE(MotivationController);

}  // namespace Code

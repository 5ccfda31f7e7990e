#include "states/level/lose/level_restart_controller.h"

namespace Code {

REGISTER_SERVICE(LevelRestartController);

}  // namespace Code

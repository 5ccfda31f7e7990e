#include "states/level/win/level_end_buttons_controller.h"

namespace Code {

REGISTER_SERVICE(LevelEndButtonsController);

}  // namespace Code

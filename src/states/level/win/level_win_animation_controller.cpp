#include "states/level/win/level_win_animation_controller.h"

namespace Code {

REGISTER_SERVICE(LevelWinAnimationController);

}  // namespace Code

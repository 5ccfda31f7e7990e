#include "events/digging/digging_points_animation_controller.h"

namespace Code {

REGISTER_SERVICE(DiggingPointsAnimationController);

}  // namespace Code

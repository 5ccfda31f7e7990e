#include "events/wheel/wheel_controller.h"

namespace Code {

REGISTER_SERVICE(WheelController);

void WheelController::Initialize() {
    // UNFINISHED: follow the completed levels
}

}  // namespace Code

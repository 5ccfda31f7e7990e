#include "states/level/continue_level_controller.h"

namespace Code {

REGISTER_SERVICE(ContinueLevelController);

bool ContinueLevelController::CanContinueLevelOnSessionStart() const {
    // UNFINISHED: read the continue record
    return false;
}

}  // namespace Code

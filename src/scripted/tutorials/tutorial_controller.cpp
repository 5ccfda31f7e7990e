#include "scripted/tutorials/tutorial_controller.h"

namespace Code {

REGISTER_SERVICE(TutorialController);

void TutorialController::Initialize() {
    // UNFINISHED: start the tutorials that are due
}

}  // namespace Code

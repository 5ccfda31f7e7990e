#include "ui/audio/haptics_controller.h"

namespace Code {

REGISTER_SERVICE(HapticsController);

void HapticsController::Initialize() {
    // UNFINISHED: start the haptics
}

}  // namespace Code

#include "ui/audio/audio_controller.h"

namespace Code {

REGISTER_SERVICE(AudioController);

Promise<> AudioController::Initialize() {
    // UNFINISHED: load the sounds
    return Promise<>::Resolved();
}

}  // namespace Code

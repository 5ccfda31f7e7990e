#include "ui/audio/background_audio_controller.h"

namespace Code {

REGISTER_SERVICE(BackgroundAudioController);

Promise<> BackgroundAudioController::Initialize() {
    // UNFINISHED: start the music
    return Promise<>::Resolved();
}

}  // namespace Code

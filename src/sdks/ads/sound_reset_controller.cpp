/*
 * Both calls reset the sounds through the audio controller; the one for a watched ad then also
 * tries to start the gameplay music.
 */
#include "sdks/ads/sound_reset_controller.h"

#include "ui/audio/audio_controller.h"
#include "ui/audio/background_audio_controller.h"

namespace Code {

REGISTER_SERVICE(SoundResetController);

void SoundResetController::Unpause() {
    _audio.ResetSounds();
}

void SoundResetController::OnAdWatched() {
    _audio.ResetSounds();
    _music.TryInitGameplayMusic();
}

}  // namespace Code

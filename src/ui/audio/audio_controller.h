#pragma once

#include "content/configs/sound_clip.h"
#include "foundation/injection/service.h"

namespace Code {

/// Plays the sound effects.
class AudioController : public Service {
public:
    Promise<> Initialize();
    void ResetSounds() {}  // UNFINISHED
    // UNFINISHED: these are silent
    void PlaySfxClip(SoundType) {}
    void PlayFieldComboSound(bool /*isSuccess*/, bool /*isFly*/, bool /*playTap*/) {}
    void PlayFieldFlySound() {}
    void PlayMagnetArrowsClip() {}
    void PlayHammerBoosterSound() {}
    void PlayBombBoosterSound() {}
};

}  // namespace Code

#pragma once

#include "content/configs/sound_clip.h"
#include "foundation/injection/service.h"

namespace Code {

/// Plays the vibration patterns.
class HapticsController : public Service {
public:
    void Initialize();
    // UNFINISHED: nothing vibrates
    static void PlayHaptic(HapticType) {}
};

}  // namespace Code

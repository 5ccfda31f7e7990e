#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Plays the sound effects.
class AudioController : public Service {
public:
    Promise<> Initialize();
    void ResetSounds() {}  // UNFINISHED
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Plays the music.
class BackgroundAudioController : public Service {
public:
    Promise<> Initialize();
};

}  // namespace Code

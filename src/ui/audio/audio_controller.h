#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Plays the sound effects.
class AudioController : public Service {
public:
    Promise<> Initialize();
};

}  // namespace Code

#pragma once

#include "foundation/prelude.h"

namespace Code {

struct SaveDelayConfig {
    /// Seconds from asking for a deferred save until it is written.
    float SaveDelay = 0;

    RECORD(SaveDelay);
};

}  // namespace Code

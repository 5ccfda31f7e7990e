#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Plays the tutorials, step by step.
class TutorialController : public Service {
public:
    void Initialize();
    // UNFINISHED: no step runs yet
    bool HasActiveSteps() const { return false; }
};

}  // namespace Code

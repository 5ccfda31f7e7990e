#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Moves the hand that points the way in tutorials.
class TutorialHandAnimator : public Service {
public:
    Promise<> Initialize();
};

}  // namespace Code

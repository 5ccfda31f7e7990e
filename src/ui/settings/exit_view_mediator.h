#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Asks before the back key closes the game.
class ExitViewMediator : public Service {
public:
    void Initialize();
};

}  // namespace Code

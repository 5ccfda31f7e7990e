#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Asks the player to rate the game.
class RateUsViewController : public Service {
public:
    void Init();
};

}  // namespace Code

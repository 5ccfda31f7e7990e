#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Rewards a player who comes back after days away.
class ReturnBonusController : public Service {
public:
    void CheckAbsence();
    void Initialize();
};

}  // namespace Code

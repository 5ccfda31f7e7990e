#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Flies won tickets into their counter.
class TicketsAnimationController : public Service {
public:
    Promise<> AnimateTickets(int amount, Vector2 position, bool isMainMenu, bool useStoredAmount,
                             bool useExtraDuration);
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Flies won coins into their counter.
class CoinsAnimationController : public Service {
public:
    Promise<> AnimateCoins(int amount, Vector2 position, bool isMainMenu, bool useStoredAmount, bool useExtraDuration);
    // UNFINISHED: forget the stored amount
    void ResetStoredAmount() {}
    Promise<> AnimateReservedCoins(Vector2 position) { return AnimateCoins(0, position, true, true, false); }
};

}  // namespace Code

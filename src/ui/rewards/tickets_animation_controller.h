#pragma once

#include "ui/rewards/currency_flight_controller.h"

namespace Code {

class CoinsController;
class TicketsController;

/// Flies won tickets into their counter or, as a level has none, into the level's coins bar.
class TicketsAnimationController : public CurrencyFlightController {
public:
    Promise<> AnimateTickets(int amount, Vector2 position, bool isMainMenu, bool useStoredAmount,
                             bool useExtraDuration) {
        return Fly(amount, position, isMainMenu, useStoredAmount, useExtraDuration);
    }

private:
    void UpdateReserved(int amount) override;
    Handle<Node> TargetIcon(bool isMainMenu) const override;
    Handle<FlyAnimationView> TakeIcon(const AnimationWindow& window) const override;

    TicketsController& _tickets = Inject();
    CoinsController& _coins = Inject();
};

}  // namespace Code

#pragma once

#include "ui/rewards/currency_flight_controller.h"

namespace Code {

class CoinsController;

/// Flies won coins into their counter.
class CoinsAnimationController : public CurrencyFlightController {
public:
    Promise<> AnimateCoins(int amount, Vector2 position, bool isMainMenu, bool useStoredAmount, bool useExtraDuration,
                           float burst = 1) {
        return Fly(amount, position, isMainMenu, useStoredAmount, useExtraDuration, burst);
    }

    /// Coins won in a level fly into the menu's bar once the player is back there.
    void IncreaseAmountForNextAnimation(int amount) { StoreForNextFlight(amount); }
    Promise<> AnimateReservedCoins(Vector2 position) { return AnimateCoins(0, position, true, true, false); }
    /// Flies `amount` coins that the bars hold back into the win screen's own counter, so that it shows them now: what
    /// was kept for the menu's flight shows at once.
    Promise<> AnimateCoinsIntoWinScreen(int amount, Vector2 position);
    /// The same for `amount` of what the bars hold back, which the win screen's counter counts up to; the rest stays
    /// held for the menu's flight.
    Promise<> AnimateHeldCoinsIntoWinScreen(int amount, Vector2 position);
    /// Coins just paid fly out of the menu's bar, or a level's, into `target`, the screen point of what they bought.
    Promise<> AnimateSpentCoins(int amount, Vector2 target, bool isMainMenu = true) {
        return FlyOutOf(TargetIcon(isMainMenu), amount, target);
    }

private:
    void UpdateReserved(int amount) override;
    Handle<Node> TargetIcon(bool isMainMenu) const override;
    Handle<FlyAnimationView> TakeIcon(const AnimationWindow& window) const override;

    CoinsController& _coins = Inject();
};

}  // namespace Code

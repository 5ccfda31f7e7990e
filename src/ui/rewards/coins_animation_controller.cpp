/*
 * Points the shared flight code at the coin counters: it picks the bar whose icon is the target,
 * passes held-back amounts to the coins controller and supplies icons with the current coin
 * picture.
 */
#include "ui/rewards/coins_animation_controller.h"

#include "playerdata/goods/coins_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/widgets/animation_window.h"

namespace Code {

REGISTER_SERVICE(CoinsAnimationController);

void CoinsAnimationController::UpdateReserved(int amount) {
    _coins.UpdateReservedCoins(amount);
}

Handle<Node> CoinsAnimationController::TargetIcon(bool isMainMenu) const {
    const auto bar = _coins.CoinViews[isMainMenu ? CoinsViewPosition::MainMenu : CoinsViewPosition::Gameplay];
    return bar ? bar->IconTransform : nullptr;
}

Promise<> CoinsAnimationController::AnimateCoinsIntoWinScreen(int amount, Vector2 position) {
    const auto bar = _coins.CoinViews[CoinsViewPosition::WinScreen];
    // Without a win screen bar the coins head for the gameplay bar. As useStoredAmount is false,
    // FlyInto drops the store and holds this amount back instead.
    if (!bar) return FlyInto(TargetIcon(false), amount, position, false, false);
    return FlyInto(bar->IconTransform, amount, position, false, false, 1, bar->FlightsLayer);
}

Promise<> CoinsAnimationController::AnimateHeldCoinsIntoWinScreen(int amount, Vector2 position) {
    const auto bar = _coins.CoinViews[CoinsViewPosition::WinScreen];
    if (!bar) return FlyPartOfStore(TargetIcon(false), amount, position);
    // Reserves nothing more, since these coins are already held back.
    return FlyPartOfStore(bar->IconTransform, amount, position, bar->FlightsLayer);
}

Handle<FlyAnimationView> CoinsAnimationController::TakeIcon(const AnimationWindow& window) const {
    return window.GetCoinView(_coins.GetCoinsSprite());
}

}  // namespace Code

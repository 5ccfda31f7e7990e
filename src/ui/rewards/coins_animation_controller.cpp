#include "ui/rewards/coins_animation_controller.h"

namespace Code {

REGISTER_SERVICE(CoinsAnimationController);

Promise<> CoinsAnimationController::AnimateCoins(int, Vector2, bool, bool, bool) {
    // UNFINISHED: fly the coins
    return Promise<>::Resolved();
}

}  // namespace Code

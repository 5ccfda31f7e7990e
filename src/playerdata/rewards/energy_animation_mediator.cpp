/*
 * Pairs each energy flight with a promise for its landing; an amount of 0 raises no event and
 * counts as landed.
 */
#include "playerdata/rewards/energy_animation_mediator.h"

namespace Code {

REGISTER_SERVICE(EnergyAnimationMediator);

Promise<> EnergyAnimationMediator::Animate(int amount, Vector2 position) {
    if (amount == 0) return Promise<>::Resolved();
    const auto landed = Promise<>::Pending();
    OnAnimate.Raise(amount, position, landed);
    return landed;
}

}  // namespace Code

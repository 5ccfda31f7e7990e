#pragma once

#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class CoinsAnimationController;
class TicketsAnimationController;
struct ICurrency;

/// Sends a granted reward flying from a screen position to its counter.
class RewardAnimator : public Service {
public:
    /// Only coins, tickets and boosters fly; anything else resolves at once.
    Promise<> AnimateReward(const Ref<ICurrency>& reward, Vector2 viewPosition, bool isMainMenu);

private:
    CoinsAnimationController& _coins = Inject();
    TicketsAnimationController& _tickets = Inject();
    BoostersController& _boosters = Inject();
};

}  // namespace Code

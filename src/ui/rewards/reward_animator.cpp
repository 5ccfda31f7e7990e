/*
 * Picks a flight by the concrete type of the reward and returns that flight's own promise, so a
 * caller waits just as long as the chosen controller does. It changes no balance and no
 * reservation itself.
 */
#include "ui/rewards/reward_animator.h"

#include "playerdata/goods/goods.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/rewards/tickets_animation_controller.h"

namespace Code {

REGISTER_SERVICE(RewardAnimator);

Promise<> RewardAnimator::AnimateReward(const Ref<ICurrency>& reward, Vector2 viewPosition, bool isMainMenu) {
    constexpr bool UseStoredAmount = false;
    constexpr bool UseExtraDuration = true;
    if (const Ref<Coins> coins = reward.As<Coins>()) {
        return _coins.AnimateCoins(coins->Amount(), viewPosition, isMainMenu, UseStoredAmount, UseExtraDuration);
    }
    if (const Ref<Ticket> tickets = reward.As<Ticket>()) {
        return _tickets.AnimateTickets(tickets->Amount(), viewPosition, isMainMenu, UseStoredAmount, UseExtraDuration);
    }
    if (const Ref<BoosterCurrency> booster = reward.As<BoosterCurrency>()) {
        return _boosters.AnimateBooster(booster, viewPosition, isMainMenu);
    }
    // A resolved promise lets a caller wait for any kind of reward in the same way.
    return Promise<>::Resolved();
}

}  // namespace Code

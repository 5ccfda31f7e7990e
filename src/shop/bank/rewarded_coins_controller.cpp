/*
 * Pays coins for a watched ad, then waits out a cooldown, and lights a dot on the coins bar when
 * the next ad is ready. The card is held from InitRewardedCoins to RemoveCard; UpdateRewardedCoins
 * refreshes it and also runs without it, since the dot matters when the bank is closed. The saved
 * claim time drives the cooldown, and two saved flags keep the dot to one decision for each claim.
 */
#include "shop/bank/rewarded_coins_controller.h"

#include "content/configs/ad_placements.h"
#include "content/configs/bank_config.h"
#include "content/configs/configs_provider.h"
#include "ecs/level_context.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/economy_events.h"
#include "shop/bank/bank_rewarded_coins_view.h"
#include "shop/bank/bank_view.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/buttons.h"
#include "ui/rewards/reward_animator.h"
#include "ui/windows/floating_text_window.h"

namespace Code {
namespace {

constexpr RewardedPlacementType Placement = RewardedPlacementType::CoinsBank;

}  // namespace

REGISTER_SERVICE(RewardedCoinsController);

void RewardedCoinsController::RestoreNotify() {
    if (!_configs.BankConfig->RewardedCoinsEnabled) return;
    const PlayerModel& model = _playerData.Model();
    ShowDot(model.RewardedCoinsShowNotifySet && model.RewardedCoinsShowNotify);
}

void RewardedCoinsController::ClearNotify() {
    ShowDot(false);
    // Saves only when the flag was on. RewardedCoinsShowNotifySet stays true, so DecideNotify does
    // not light the dot again before the next claim.
    if (std::exchange(_playerData.Model().RewardedCoinsShowNotify, false)) _playerData.Save(true);
}

void RewardedCoinsController::InitRewardedCoins(BankView& bank) {
    EconomyEvents::SendAdOpportunity();
    _rewardedCoinsView = bank.GetRewardedCoinsView();
    _rewardedCoinsView->OnClick.Connect(this, &RewardedCoinsController::OnRewardedCoinsClick);
    _rewardedCoinsView->Setup(_configs.BankConfig->RewardedCoinsCount, _configs.BankConfig->RewardedCoinsImage());
    UpdateRewardedCoins();
}

void RewardedCoinsController::RemoveCard() {
    if (_rewardedCoinsView) _rewardedCoinsView->OnClick.Disconnect(this);
    // The handle is emptied as the card is recycled, so later updates skip it and DecideNotify
    // takes the player to be away from the card.
    ObjectPool::Recycle(std::exchange(_rewardedCoinsView, nullptr));
}

void RewardedCoinsController::UpdateRewardedCoins() {
    if (!_configs.BankConfig->RewardedCoinsEnabled) return;
    const bool isAdReady = _ads.AdReady(Placement);
    const int secondsLeft = CooldownLeft();
    if (_rewardedCoinsView) {
        _rewardedCoinsView->SetAdsButtonActive(isAdReady);
        _rewardedCoinsView->SetActiveReadyState(secondsLeft == 0);
        _rewardedCoinsView->SetTimerText(NumberExtensions::ToTimer(secondsLeft));
    }
    if (secondsLeft == 0 && isAdReady) DecideNotify();
}

int RewardedCoinsController::CooldownLeft() const {
    const int claimedAt = _playerData.Model().LastRewardedCoinsTimestamp;
    if (claimedAt == 0) return 0;
    // The cooldown is set in minutes and the timestamps count seconds: claimed at 1000 with a
    // cooldown of 30, at 1600 there are 1000 + 1800 - 1600 = 1200 seconds left, and from 2800 on
    // the result is 0.
    return std::max(0, claimedAt + _configs.BankConfig->RewardedCoinsCooldown * 60 - _time.GetTimeStamp());
}

void RewardedCoinsController::DecideNotify() {
    PlayerModel& model = _playerData.Model();
    if (model.RewardedCoinsShowNotifySet) return;
    // A condition that fails leaves both flags untouched, so the next update asks again.
    if (!ScriptableEventsExtensions::CheckCondition(_configs.BankConfig->ShowNotifyCondition, _conditions)) return;

    // A player who is looking at the card needs no invitation.
    model.RewardedCoinsShowNotify = !_rewardedCoinsView;
    model.RewardedCoinsShowNotifySet = true;
    ShowDot(model.RewardedCoinsShowNotify);
    _playerData.Save(true);
}

void RewardedCoinsController::ShowDot(bool isShown) {
    if (const auto bar = _sceneObjects.TryGetObject<TopPanelView>()) bar->CoinsView->SetActiveNotify(isShown);
}

void RewardedCoinsController::ShowNoInternet() {
    const Vector2 button = ScreenSpace::CenterOf(_rewardedCoinsView->Button->Self());
    _sceneObjects.TryGetObject<FloatingTextWindow>()->ShowNoInternet(button.x / Screen::Width(),
                                                                     button.y / Screen::Height());
}

Promise<> RewardedCoinsController::OnRewardedCoinsClick() {
    if (CooldownLeft() > 0) co_return;
    if (!_ads.AdReady(Placement)) co_return ShowNoInternet();

    // Read before the ad, because RemoveCard may empty the handle while the ad is awaited.
    const Vector2 position = _rewardedCoinsView->Self().Position();
    if (!co_await _ads.ShowRewardedAd(Placement)) co_return;

    const auto coins = New<Coins>(_configs.BankConfig->RewardedCoinsCount, "bank_rewarded");
    _currency.Add(coins);
    _animator.Resolve<RewardAnimator>()->AnimateReward(coins, position, !_level.hasLevelId());
    PlayerModel& model = _playerData.Model();
    model.LastRewardedCoinsTimestamp = _time.GetTimeStamp();
    // Both flags fall with the claim, which lets DecideNotify decide anew once this cooldown has
    // run out.
    model.RewardedCoinsShowNotify = model.RewardedCoinsShowNotifySet = false;
    _playerData.Save(true);
    UpdateRewardedCoins();
}

}  // namespace Code

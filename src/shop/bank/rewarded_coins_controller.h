#pragma once

#include "foundation/injection/service.h"

namespace Code {

class BankRewardedCoinsView;
class BankView;
class ConfigsProvider;
class CurrencyProcessor;
class LevelContext;
class PlayerDataController;
class RewardAnimator;
class RewardedAdsController;
class SceneObjectContainer;
class ScriptableEventsFactory;
class TimeProvider;

/// The bank's first card, which pays coins for an ad and then cools down, and the dot on the menu's coins bar that
/// announces it once each time it becomes ready.
class RewardedCoinsController : public Service {
public:
    /// Shows the dot as the save has it.
    void RestoreNotify();
    void ClearNotify();

    void InitRewardedCoins(BankView& bank);
    void RemoveCard();
    void UpdateRewardedCoins();

private:
    int CooldownLeft() const;
    void DecideNotify();
    void ShowDot(bool isShown);
    void ShowNoInternet();
    Promise<> OnRewardedCoinsClick();

    SceneObjectContainer& _sceneObjects = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    CurrencyProcessor& _currency = Inject();
    RewardedAdsController& _ads = Inject();
    ScriptableEventsFactory& _conditions = Inject();
    LevelContext& _level = Inject();
    IFactory<RewardAnimator>& _animator = Inject();

    /// Only while the bank is open.
    Handle<BankRewardedCoinsView> _rewardedCoinsView;
};

}  // namespace Code

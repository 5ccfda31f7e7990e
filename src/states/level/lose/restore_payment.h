#pragma once

#include "foundation/injection/service.h"

namespace Code {

class BankController;
class CurrencyProcessor;
class GameVariables;
class ICurrency;
class PlayerDataController;
class RestorePanelView;
class RewardedAdsController;
class SceneObjectContainer;

/// Takes the payment for a restore on the lose screen, and keeps the panel's ad button true to what the player has.
class RestorePayment : public Service {
public:
    /// Call it after the panel's `SetButtonStates`. The price, if the panel shows one, greys while it cannot be paid.
    void Attach(Handle<RestorePanelView> panel, Ref<ICurrency> price);
    void Detach();

    /// Spends a ticket if there is one. The lose screen's buttons are blocked while an ad plays.
    Promise<bool> PayWithAd();
    /// Opens the bank when the player cannot afford it.
    bool PayPrice(const Ref<ICurrency>& price);
    /// The bank over the lose screen, as its coins open it: the panel's buttons answer to what was bought once it
    /// closes.
    void OpenBank();

private:
    void UpdateButtons();
    void OpenBank(bool isShort);
    void OnBankExit();

    PlayerDataController& _playerData = Inject();
    SceneObjectContainer& _scene = Inject();
    GameVariables& _variables = Inject();
    CurrencyProcessor& _currency = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    BankController& _bank = Inject();

    Handle<RestorePanelView> _panel;
    Ref<ICurrency> _price;
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

class CommonKeysViewController;
class CurrencyProcessor;
class GameVariables;
class InputContext;
class LevelContext;
class LevelImageContext;
class PlayerDataController;
class RestoreKeysButtonView;
class RewardedAdsController;
class SceneObjectContainer;

/// During a level of the keys event, offers a lost key back for a ticket or an ad.
class RestoreKeysButtonController : public Service {
public:
    void Init();
    void Tick();
    /// Slides the button out, unless a key is flying.
    void Hide();
    void Dispose();

private:
    bool CanRestore() const;
    void Show();
    void OnClick();
    void PayWithTicket();
    Promise<> GiveKey();

    SceneObjectContainer& _scene = Inject();
    InputContext& _input = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    PlayerDataController& _playerData = Inject();
    RewardedAdsController& _rewardedAds = Inject();
    CurrencyProcessor& _currency = Inject();
    GameVariables& _variables = Inject();
    CommonKeysViewController& _keysView = Inject();

    Handle<RestoreKeysButtonView> _button;
    /// An ad or a flight that outlasts its level gives nothing to the next.
    Lifetime _attempt;
};

}  // namespace Code

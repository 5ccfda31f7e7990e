/*
 * Declares the popup state that shows the piggy bank's window, and the payload that starts it. The
 * payload says where the window was opened from and carries the promise its opener waits on. Home,
 * back and a new period all end in the same call, which disposes of the popup machine, while a
 * purchase follows that with the claim window.
 */
#pragma once

#include "meta/popup_state_machine.h"

namespace Code {

class AssetProvider;
class BannerAdsController;
class ClaimRewardViewController;
class ConfigsProvider;
class CurrencyProcessor;
class ExitViewMediator;
class PiggyBankController;
class PiggyBankView;
class PlayerDataController;
class SceneObjectContainer;
class TimeProvider;

enum class LaunchSource { GameWin, GameLost, Menu };

struct PiggyBankPayload {
    /// Resolved when the window, and the claim that may follow it, are over.
    Promise<> CompletePromise;
    Code::LaunchSource LaunchSource = Code::LaunchSource::Menu;
};

/// The piggy bank's window: keeps its timer running, explains it, and pays the coins out.
class PiggyBankState : public Service, public IPopupState, public IPayloadedState<PiggyBankPayload> {
public:
    void Enter(PiggyBankPayload payload) override;
    void Exit() override;

private:
    // Puts the window into the overlay container instead of the usual one, and is passed on to the
    // claim window.
    bool IsOverLoseScreen() const { return _payload.LaunchSource == LaunchSource::GameLost; }
    Promise<> ShowWindow();
    void OnEverySecond();
    void OnHomeClick() { _machine.Dispose(); }
    void OnBankReset() { OnHomeClick(); }
    void OnBackButton();
    Promise<> OnInfoClick();
    Promise<> ShowInfo();
    Promise<> OnBuyClick();

    SceneObjectContainer& _sceneObjects = Inject();
    AssetProvider& _assets = Inject();
    PopupStateMachine& _machine = Inject();
    TimeProvider& _time = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currency = Inject();
    BannerAdsController& _banner = Inject();
    ClaimRewardViewController& _claimWindow = Inject();
    PiggyBankController& _piggy = Inject();
    ExitViewMediator& _backKey = Inject();

    PiggyBankPayload _payload;
    Lifetime _visit;
    // Empty until the template has loaded and again after Exit, so a tick has to check it.
    Handle<PiggyBankView> _view;
};

}  // namespace Code

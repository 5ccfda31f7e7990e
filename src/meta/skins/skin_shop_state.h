#pragma once

#include "meta/popup_state_machine.h"
#include "meta/skins/skin_shop_mediator.h"
#include "meta/tab_state.h"

namespace Code {

class BankController;
class ExitViewMediator;
class MainMenuTopPanelController;
class PlayerDataController;
class SettingsViewController;

/// The skins seen as the shop opens are no longer new.
void MarkSkinsViewed(PlayerDataController& playerData);

/// The skin shop as a tab of the menu.
class SkinShopState : public TabState, public IState {
public:
    void Enter() override;
    void Exit() override;

private:
    PlayerDataController& _playerData = Inject();
    SkinShopMediator& _mediator = Inject();
};

/// The skin shop over the settings window, in the menu or in a level.
class SkinShopPopupState : public Service, public IPopupState, public IPayloadedState<SkinShopEnterType> {
public:
    void Enter(SkinShopEnterType enterType) override;
    void Exit() override;

private:
    PlayerDataController& _playerData = Inject();
    SkinShopMediator& _mediator = Inject();
    MainMenuTopPanelController& _topPanel = Inject();
    PopupStateMachine& _machine = Inject();
    SettingsViewController& _settings = Inject();
    ExitViewMediator& _backKey = Inject();
    BankController& _bank = Inject();

    SkinShopEnterType _enterType{};
    bool _holdsBackKey = false;
    Lifetime _visit;
};

}  // namespace Code

#include "meta/skins/skin_shop_state.h"

#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "shop/bank/bank_controller.h"
#include "ui/bars/bottom_buttons_state_provider.h"
#include "ui/bars/main_menu_top_panel_controller.h"
#include "ui/bars/top_panel_view.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/settings/settings_view_controller.h"

namespace Code {

REGISTER_SERVICE(SkinShopState);
REGISTER_SERVICE(SkinShopPopupState);

void MarkSkinsViewed(PlayerDataController& playerData) {
    PlayerModel& model = playerData.Model();
    model.ViewedSkins.AddRange(model.NewSkins);
    model.NewSkins.Clear();
    playerData.Save();
}

void SkinShopState::Enter() {
    EnterTab(BottomState::SkinShop);
    _mediator.SetupView(SkinShopEnterType::MainMenu);
    _mediator.Subscribe();
    MarkSkinsViewed(_playerData);
    AnalyticsFacade::SendMainTab("cosmetics");
    _mediator.EnableView();
}

void SkinShopState::Exit() {
    _mediator.DisableView();
    ExitTab();
}

void SkinShopPopupState::Enter(SkinShopEnterType enterType) {
    _visit.Renew();
    _enterType = enterType;
    if (enterType == SkinShopEnterType::GameplaySettings) _topPanel.Init();
    _mediator.SetupView(enterType);
    _mediator.Subscribe();
    // The screen beneath, a set's page or an event's window whose settings led here, gets its bar back as it was, and
    // whatever it asks of the bar meanwhile, as when it closes under the shop, waits for then.
    if (const auto bar = _topPanel.TopPanelView) {
        bar->TakeOver();
        bar->ShowBackButtonOnly(true, enterType == SkinShopEnterType::GameplaySettings);
    }
    MarkSkinsViewed(_playerData);
    AnalyticsFacade::SendMainTab("cosmetics");
    _mediator.EnableView();
    _mediator.ShowAnimation(true).Then(_visit, [this] {
        if (const auto bar = _topPanel.TopPanelView) bar->SetTakenBackAction(_visit, [this] { _machine.Dispose(); });
        // The back key leaves as the back button does, and does not ask to leave the game. A bank opened over the
        // shop takes it first: leaving from under the bank would take the bank's closing with it.
        ExitViewMediator::HoldBackKey(_holdsBackKey = true);
        _backKey.OnBack.Connect(_visit, [this] {
            if (!_bank.IsInView()) _machine.Dispose();
        });
    });
}

void SkinShopPopupState::Exit() {
    if (std::exchange(_holdsBackKey, false)) ExitViewMediator::HoldBackKey(false);
    _visit.End();
    _topPanel.SetViewParent(false);
    if (const auto bar = _topPanel.TopPanelView) bar->GiveBack();
    if (_enterType == SkinShopEnterType::GameplaySettings) _topPanel.Dispose();
    _mediator.DisableView();
    _mediator.ShowAnimation(false).Then(this, [this] { _settings.SubscribeSkinsButton(); });
}

}  // namespace Code

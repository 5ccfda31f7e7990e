/*
 * Runs a lose-screen panel that sells a restore. Entering loads the panel's template and the price
 * label, fills the panel, hands it to the shared payment service and connects its buttons after
 * the pop-in. A restore click goes through that service, and the subclass's Restore runs only once
 * payment has succeeded; a restart click moves on to the give-up state. The waits here are tied to
 * the visit, which is renewed on entry and ended on exit.
 */
#include "states/level/lose/restore_panel_state.h"

#include "content/assets/asset_provider.h"
#include "ecs/rules/game_variables.h"
#include "events/lava/lava_event_controller.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/goods/currency_processor.h"
#include "sdks/analytics/level_events.h"
#include "states/level/lose/game_lost_screen.h"
#include "states/level/lose/restart_or_exit_state.h"
#include "states/level/lose/restore_payment.h"
#include "views/level/lose/game_lost_view.h"
#include "views/level/lose/restore_panel_view.h"

namespace Code {

void RestorePanelState::Enter(GameLostPayload payload) {
    _payload = payload;
    _visit.Renew();
    ShowPanel();
}

Promise<> RestorePanelState::ShowPanel() {
    const auto panel = co_await _assets.LoadTemplateWithName<RestorePanelView>(PanelTemplate().Key()).While(_visit);
    const Ref<ICurrency> price = Price();
    std::string priceLabel;
    if (price) priceLabel = (co_await _currency.GetViewData(price).While(_visit)).Label;

    _panel = ObjectPool::CreatePoolAndSpawn(panel, _payload.Parent->ViewsParent);
    _panel->SetGiveUpGoesHome(_restart.GoesHome());
    _panel->SetRunAtStake(_lava.IsLevelActive());
    _panel->SetButtonStates(static_cast<bool>(price), OffersAd());
    ShowAmounts(priceLabel);
    _payment.Attach(_panel, price);
    const Promise<> popIn = _panel->PopIn();
    _screen.ApplyGameLostView(*_panel);
    co_await popIn.While(_visit);

    // Connected only after the pop-in has finished, so a click during the animation starts
    // nothing.
    _panel->OnHeartRestore.Connect(_visit, "heart restore", [this](RestoreHeartType kind) { OnRestoreClick(kind); });
    _panel->OnRestart.Connect(_visit, "restart", [this] {
        if (!_variables.ButtonsBlockedInEndState) GiveUp();
    });
}

Promise<> RestorePanelState::OnRestoreClick(RestoreHeartType kind) {
    if (_variables.ButtonsBlockedInEndState) co_return;

    if (kind == RestoreHeartType::Ad) {
        // An ad has no amount of its own, so it is passed on as a price of 1.
        if (co_await _payment.PayWithAd().While(_visit)) Restore(kind, 1);
    } else if (const Ref<ICurrency> price = Price(); price && _payment.PayPrice(price)) {
        // The price is asked for again at the click. When the player is short, PayPrice opens the
        // bank and returns false, and the panel stays up for another try.
        Restore(kind, price->Amount());
    }
}

void RestorePanelState::GiveUp() {
    _machine.Enter<RestartOrExitState>(RestartOrExitPayload{_payload.Parent});
}

void RestorePanelState::Exit() {
    _visit.End();
    _payment.Detach();
    // The panel is still null if the state is left before the template has loaded.
    if (const auto panel = std::exchange(_panel, nullptr)) panel->Dismiss();
}

}  // namespace Code

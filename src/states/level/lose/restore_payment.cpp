/*
 * Settles a restore either with a ticket or rewarded ad, or with a currency price, and refreshes
 * the attached panel's buttons whenever the means to pay may have changed. Attach and Detach
 * bracket the panel's time on screen; between them a newly ready ad triggers a refresh, as do a
 * failed ad payment and the closing of the bank. The payment methods only report success, and the
 * caller grants the restore.
 */
#include "states/level/lose/restore_payment.h"

#include "content/configs/ad_placements.h"
#include "ecs/rules/game_variables.h"
#include "engine/render/screen.h"
#include "foundation/injection/scene_object_container.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/economy_events.h"
#include "shop/bank/bank_controller.h"
#include "ui/kit/buttons.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/lose/restore_panel_view.h"

namespace Code {
namespace {

constexpr const char* Place = "no_hearts";
constexpr RewardedPlacementType Placement = RewardedPlacementType::NoHearts;

}  // namespace

REGISTER_SERVICE(RestorePayment);

void RestorePayment::Attach(Handle<RestorePanelView> panel, Ref<ICurrency> price) {
    _panel = panel;
    _price = std::move(price);
    _rewardedAds.OnRewardedReady.Connect(this, &RestorePayment::UpdateButtons);
    UpdateButtons();
}

// With the panel cleared, a late UpdateButtons, such as one from the bank closing, returns at
// once.
void RestorePayment::Detach() {
    _panel = nullptr;
    _price = nullptr;
    _rewardedAds.OnRewardedReady.Disconnect(this);
}

void RestorePayment::UpdateButtons() {
    if (!_panel) return;
    // A ticket pays without any ad being loaded, so either one is enough to keep the button
    // active.
    _panel->SetAdsButtonActive(_playerData.HasTickets() || _rewardedAds.AdReady(Placement));
    _panel->SetAdIcon(_playerData.HasTickets());
    if (_price) _panel->SetPricePayable(_currency.IsEnough(_price));
}

Promise<bool> RestorePayment::PayWithAd() {
    const auto floatingText = _scene.TryGetObject<FloatingTextWindow>();
    // The button's position as a fraction of the screen: x 540 on a width of 1080 gives 0.5.
    const Vector2 point = _panel->ADButton->Self().Position() / Screen::Size();
    if (_playerData.HasTickets()) {
        const auto ticket = New<Ticket>(1, Place);
        ticket->PlacementType = Placement;
        _currency.Remove(ticket);
        floatingText->ShowTicketUse(point.x, point.y);
        co_return true;
    }

    if (_rewardedAds.AdReady(Placement)) {
        // While this is set, the restore panel ignores its clicks and the public OpenBank does
        // nothing.
        _variables.ButtonsBlockedInEndState = true;
        const bool isWatched = co_await _rewardedAds.ShowRewardedAd(Placement);
        _variables.ButtonsBlockedInEndState = false;
        if (isWatched) co_return true;
    } else {
        floatingText->ShowNoInternet(point.x, point.y);
    }
    // Reached when no ad was ready or the ad was not watched through; nothing has been spent on
    // either path.
    UpdateButtons();
    co_return false;
}

bool RestorePayment::PayPrice(const Ref<ICurrency>& price) {
    if (!_currency.IsEnough(price)) {
        OpenBank(true);
        return false;
    }
    price->SetPlace(Place);
    _currency.Remove(price);
    return true;
}

void RestorePayment::OpenBank() {
    if (!_variables.ButtonsBlockedInEndState) OpenBank(false);
}

// A price short of coins scrolls to the coins' end of the bank.
void RestorePayment::OpenBank(bool isShort) {
    // Returning here also keeps OnBankExit from being connected a second time while the bank is
    // open.
    if (_bank.IsInView()) return;
    _bank.OnExit.Connect(this, &RestorePayment::OnBankExit);
    _bank.Setup(BankEnterType::FromNoHearts, isShort, isShort);
}

void RestorePayment::OnBankExit() {
    // Each opening connects the handler anew, so it has to be dropped at each close.
    _bank.OnExit.Disconnect(this);
    _bank.Dispose();
    UpdateButtons();
}

}  // namespace Code

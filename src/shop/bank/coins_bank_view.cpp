/*
 * Builds the popup that offers a booster for an ad and passes its taps on as two events. Build
 * stores the handles that the setters write through, so it has to run before them.
 */
#include "shop/bank/coins_bank_view.h"

#include "ui/kit/kit.h"
#include "ui/widgets/ad_button.h"

namespace Code {

REGISTER_TEMPLATE(CoinsBankView);

void CoinsBankView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "bank.title");
    const auto ads = Kit::Column(popup, 44);
    _adsGo = ads;
    _booster = Kit::RewardItem(ads, {}, {}, 280);
    _adButton = AdButton::Wrap(Kit::AdButton(ads, "WatchAd", "ads.get"));

    _adButton->Button->OnClick.Connect(this, OnAdClick);
    Kit::CloseButton(popup)->OnClick.Connect(this, OnExit);
    // A tap on the popup's background leaves by the same event as the cross.
    popup.BackgroundButton()->OnClick.Connect(this, OnExit);
}

void CoinsBankView::ToggleAdsButton(bool available) {
    _adButton->SetInteractableColor(available);
}

void CoinsBankView::SetAdBoosterAmount(int amount) {
    _booster->Amount->SetText(Format("+{0}", amount));
}

void CoinsBankView::SetAdBoosterIcon(const Sprite& sprite) {
    _booster->Icon->Sprite = sprite;
}

}  // namespace Code

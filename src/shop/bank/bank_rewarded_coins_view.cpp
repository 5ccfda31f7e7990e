/*
 * Builds the card that offers coins for watching an ad and switches it between two states: ready,
 * with the button, and waiting, with a countdown. The card keeps no time itself; its owner sets
 * the state and the timer's text.
 */
#include "shop/bank/bank_rewarded_coins_view.h"

#include "ui/kit/kit.h"
#include "ui/widgets/ad_button.h"

namespace Code {
namespace {

constexpr float NotReadyAlpha = 0.7f;

}  // namespace

REGISTER_TEMPLATE(BankRewardedCoinsView);

void BankRewardedCoinsView::Build() {
    _canvasGroup = Kit::Place(this).Size(Theme::ContentWidth, 260).With<CanvasGroup>();
    const auto card = Kit::Card(this).Fill();
    _coins = Kit::RewardItem(card, {}, {}, 180).Left(44).AtY(10);
    Kit::Paragraph(card, "bank.rewarded_description", Theme::Strong)
        .Size(370, 170)
        .Left(256)
        .TextAligned(TextAlign::Left);

    Button = Kit::SmallAdButton(card, "WatchAd", "ads.get").Size(350, Kit::SmallButtonHeight).Right(40).AtY(6);
    Button->Spends = true;
    _adButton = AdButton::Wrap(Button);
    // Stands in the same place as the button, so the two must not show together;
    // SetActiveReadyState shows one and hides the other.
    const auto timer = Kit::Column(card, 8).Width(350).Right(40).AtY(6);
    _timerGo = timer;
    Kit::Text(timer, "bank.rewarded_next", Theme::Caption);
    _timerText = Kit::TimerPlate(timer, Theme::Mist)->Caption;
}

void BankRewardedCoinsView::Awake() {
    Button->OnClick.Connect(this, OnClick);
    // Starts out waiting, until the owner says that the offer is ready.
    SetActiveReadyState(false);
}

void BankRewardedCoinsView::Setup(int coins, const Sprite& coinsSprite) {
    _coins->Show(coinsSprite, ToString(coins));
}

void BankRewardedCoinsView::SetActiveReadyState(bool isActive) {
    Button->SetActive(isActive);
    _timerGo->SetActive(!isActive);
    _canvasGroup->Alpha = isActive ? 1 : NotReadyAlpha;
}

// Leaves the ready state as it is: the button stays in sight and only its response to taps
// changes.
void BankRewardedCoinsView::SetAdsButtonActive(bool active) {
    _adButton->SetInteractable(active);
}

void BankRewardedCoinsView::SetTimerText(std::string_view timerText) {
    _timerText->SetText(timerText);
}

}  // namespace Code

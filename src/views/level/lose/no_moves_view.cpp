/*
 * Offers more moves for an ad or a price, or a way to give up, and passes each press on as an
 * event. Setup supplies the move count and price text, which Build leaves unset.
 */
#include "views/level/lose/no_moves_view.h"

#include "ui/kit/kit.h"
#include "ui/widgets/ad_button.h"

namespace Code {

REGISTER_TEMPLATE(NoMovesView);

void NoMovesView::Build() {
    const Kit::Box panel = BuildPanel("lose.moves.title");
    _getMovesText = Kit::Text(panel, {}, Theme::Body);
    const auto buttons = Kit::Row(panel, 40);
    _adButton = AdButton::Wrap(Kit::AdButton(buttons, "Ad", "lose.watch"));
    _adButton->Button->Spends = true;
    _adButton->Button->OnClick.Connect(this, OnAd);
    _coinsButton = Kit::PriceButton(buttons, "Price");
    _coinsButton->OnClick.Connect(this, OnCoins);
    Kit::LinkButton(panel, "GiveUp", "lose.restart")->OnClick.Connect(this, OnRestart);
}

void NoMovesView::Setup(int moves, std::string_view priceLabel) {
    _coinsButton->Caption->SetText(priceLabel);
    _getMovesText->SetText(Localization::TranslateCount("lose.moves.description", moves));
}

void NoMovesView::SetAdsButtonActive(bool isActive) {
    _adButton->SetInteractable(isActive);
}

// Drops the listeners of the panel's own events; the buttons stay wired to those events from
// Build, so new listeners can be connected without building again.
void NoMovesView::Clear() {
    OnCoins.Clear();
    OnAd.Clear();
    OnRestart.Clear();
}

}  // namespace Code

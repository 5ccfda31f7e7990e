#include "views/level/lose/no_hearts_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/lives.h"

namespace Code {

REGISTER_TEMPLATE(NoHeartsView);

void NoHeartsView::Build() {
    // The level's hearts are gone, so its picture is a broken heart, red on a pink disc as the hearts it gives back;
    // what it gives back is drawn as the bar's hearts left.
    BuildRestorePanel({"lose.hearts.title", "lose.hearts.description", "emoji/broken-heart", Theme::Red});
    _ticketGap = "";
    _mainHeartAmount = Kit::Badge(_hero, {}, Theme::Green, 110).Right(-30).Bottom().Hidden();
    const Sprite heart(Lives::Picture(LivesKind::Hearts));
    _watchAmountText = Kit::AmountTag(ADButton->Body, heart);
    _coinAmountText = Kit::AmountTag(_priceButton->Body, heart);
}

void NoHeartsView::SetButtonStates(bool priceActive, bool adActive) {
    RestorePanelView::SetButtonStates(priceActive, adActive);
    const bool isOnlyAd = _currentViewState == ViewState::OnlyAd;
    _mainHeartAmount->SetActive(isOnlyAd);
    _watchAmountText->Self().Parent()->SetActive(!isOnlyAd);
}

void NoHeartsView::SetPriceRestoreAmount(int priceHearts, std::string_view priceLabel) {
    _coinAmountText->SetText(Format("+{0}", priceHearts));
    SetPrice(priceLabel);
}

void NoHeartsView::SetAdRestoreAmount(int adHearts) {
    const std::string amount = Format("+{0}", adHearts);
    _watchAmountText->SetText(amount);
    _mainHeartAmount->Caption->SetText(amount);
}

}  // namespace Code

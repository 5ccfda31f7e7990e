#include "views/events/premium_priced_event_panel_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PremiumPricedEventPanelView);

void PremiumPricedEventPanelView::Build() {
    Kit::Place(this).Fill();
    _crown = Kit::Icon(this, "emoji/crown", 76).Top(12).Right(18);
    // The price is a small button a touch tall at the card's foot, and the time it is offered for stands on it.
    constexpr float ButtonBottom = 16;
    _button = Kit::SmallButton(this, "Price").Width(240).Bottom(ButtonBottom);
    _timer = Kit::TimerPlate(this, Theme::Violet, 58).Bottom(ButtonBottom + Kit::SmallButtonHeight + 4);
    _button->OnClick.Connect(this, OnClick);
}

void PremiumPricedEventPanelView::SetCoins(int amount) {
    _button->SetPrice(TextSpriteID::Coin, amount);
}

void PremiumPricedEventPanelView::SetPayable(bool payable) {
    _button->SetPayable(payable, true);
}

void PremiumPricedEventPanelView::UpdateTimer(std::string_view text) {
    _timer->Caption->SetText(text);
}

}  // namespace Code

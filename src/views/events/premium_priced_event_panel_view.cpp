#include "views/events/premium_priced_event_panel_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PremiumPricedEventPanelView);

void PremiumPricedEventPanelView::Build() {
    Kit::Place(this).Fill();
    _crown = Kit::Icon(this, "emoji/crown", 76).Top(12).Right(18);
    _timer = Kit::TimerPlate(this, Theme::Violet, 58).Bottom(116);
    _button = Kit::SmallButton(this, "Price").Size(230, 88).Bottom(26);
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

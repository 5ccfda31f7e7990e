#include "views/events/pass/pass_event_card_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PassEventCardView);

void PassEventCardView::Build() {
    BuildEventCard();
    _stage = AddCounter("emoji/star", CounterSlot::BesideTimer);
    const auto gift = Kit::Group(_button->Self(), "Gift").Size(120).Right(-70).Top(-50);
    Kit::Glow(gift, 200, Theme::Gold.Face);
    Kit::Icon(gift, "emoji/wrapped-gift", 110);
    _giftGo = gift;
    _giftGo->SetActive(false);
}

void PassEventCardView::SetStage(int stage) {
    _stage->Icon->SetActive(stage == 0);
    _stage->Caption->SetActive(stage != 0);
    _stage->Caption->SetText(std::to_string(stage));
}

void PassEventCardView::SetupButton(bool isDefault, std::string buttonTerm) {
    _buttonTerm = std::move(buttonTerm);
    _button->SetTone(isDefault ? Theme::Green : Theme::Blue);
    _giftGo->SetActive(!isDefault);
    RefreshButton();
}

std::string PassEventCardView::ButtonTerm() const {
    if (!CustomButtonTerm.empty()) return CustomButtonTerm;
    if (Data && Data->IsCompleted && !Data->ButtonTerm.empty()) return Data->ButtonTerm;
    return _buttonTerm.empty() ? "common.play" : _buttonTerm;
}

}  // namespace Code

#include "views/events/pass/pass_event_card_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PassEventCardView);

namespace {

constexpr float GiftSize = 76;
/// How far the gift's badge runs out past the button's right end and above its top.
constexpr float GiftOverhangRight = 48;
constexpr float GiftOverhangTop = 20;

}  // namespace

void PassEventCardView::Build() {
    BuildEventCard();
    _stage = AddCounter("emoji/star", CounterSlot::BesideTimer);
    // The gift rides as a badge on the button's top corner, clear of its caption and of the picture's decorations.
    const auto gift = Kit::Group(_button->Body, "Gift").Size(GiftSize).Right(-GiftOverhangRight).Top(-GiftOverhangTop);
    Kit::Glow(gift, GiftSize * 1.2f, Theme::Gold.Face);
    Kit::Icon(gift, "emoji/wrapped-gift", GiftSize);
    _giftGo = gift;
    _giftGo->SetActive(false);
}

void PassEventCardView::SetStage(int stage) {
    _stage->Icon->SetActive(stage == 0);
    _stage->Caption->SetActive(stage != 0);
    _stage->Caption->SetText(std::to_string(stage));
}

std::string PassEventCardView::StageShown() const {
    return _stage->Caption->Self().ActiveSelf() ? _stage->Caption->Text() : std::string();
}

void PassEventCardView::SetupButton(bool isDefault, std::string buttonTerm) {
    _buttonTerm = std::move(buttonTerm);
    _giftGo->SetActive(!isDefault);
    RefreshButton();
}

std::string PassEventCardView::ButtonTerm() const {
    if (!CustomButtonTerm.empty()) return CustomButtonTerm;
    if (Data && Data->IsCompleted && !Data->ButtonTerm.empty()) return Data->ButtonTerm;
    return _buttonTerm.empty() ? "common.play" : _buttonTerm;
}

}  // namespace Code

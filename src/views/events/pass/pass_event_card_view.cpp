#include "views/events/pass/pass_event_card_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PassEventCardView);

namespace {

constexpr float GiftSize = 96;
/// The caption keeps clear of the gift at the button's end.
constexpr float CaptionInsetBesideGift = GiftSize + 16;

}  // namespace

void PassEventCardView::Build() {
    BuildEventCard();
    _stage = AddCounter("emoji/star", CounterSlot::BesideTimer);
    // The gift rides on the button's own face, clear of the picture's decorations beside it.
    const auto gift = Kit::Group(_button->Body, "Gift").Size(GiftSize).Right(12).AtY(4);
    Kit::Glow(gift, GiftSize * 1.5f, Theme::Gold.Face);
    Kit::Icon(gift, "emoji/wrapped-gift", GiftSize);
    _giftGo = gift;
    _giftGo->SetActive(false);
    _captionInset = _button->Caption->Self().OffsetMin().x;
}

void PassEventCardView::SetStage(int stage) {
    _stage->Icon->SetActive(stage == 0);
    _stage->Caption->SetActive(stage != 0);
    _stage->Caption->SetText(std::to_string(stage));
}

void PassEventCardView::SetupButton(bool isDefault, std::string buttonTerm) {
    _buttonTerm = std::move(buttonTerm);
    _giftGo->SetActive(!isDefault);
    Kit::Place(_button->Caption->Self()).FillWidth(_captionInset, isDefault ? _captionInset : CaptionInsetBesideGift);
    RefreshButton();
}

std::string PassEventCardView::ButtonTerm() const {
    if (!CustomButtonTerm.empty()) return CustomButtonTerm;
    if (Data && Data->IsCompleted && !Data->ButtonTerm.empty()) return Data->ButtonTerm;
    return _buttonTerm.empty() ? "common.play" : _buttonTerm;
}

}  // namespace Code

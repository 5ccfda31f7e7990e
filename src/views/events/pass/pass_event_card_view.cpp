#include "views/events/pass/pass_event_card_view.h"

#include "engine/text/localization.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PassEventCardView);

namespace {

/// The gift stands inside the button, at its left end, before the caption.
constexpr float GiftSize = 64;
constexpr float GiftInset = 18;
constexpr float GiftGap = 6;
/// The caption's room from the button's ends, as the button is built.
constexpr float CaptionInset = 42 * 0.6f;

}  // namespace

void PassEventCardView::Build() {
    BuildEventCard();
    _stage = AddCounter("emoji/star", CounterSlot::BesideTimer);
    // While a stage waits, the gift rides inside the button, before its caption, so that it covers neither the
    // button's edge nor the picture's decorations beside it.
    const auto gift = Kit::Group(_button->Body, "Gift").Size(GiftSize).Left(GiftInset).AtY(0);
    Kit::Glow(gift, GiftSize * 1.3f, Theme::Gold.Face);
    Kit::Icon(gift, "emoji/wrapped-gift", GiftSize);
    _giftGo = gift;
    _giftGo->SetActive(false);
}

void PassEventCardView::SetStage(int stage) {
    // Before the first stage the star stands for the track, with a word that says it has yet to be walked: alone, in
    // a pill beside the timer, it would read as an empty counter. A bare number would not say what it counts.
    _stage->Icon->SetActive(stage == 0);
    _stage->Caption->SetText(stage == 0 ? Localization::Translate("pass_event.card_start")
                                        : Format(Localization::Translate("pass_event.card_stage"), stage));
    _stageNumber = stage;
    KeepPictureRightOfTimer();
}

std::string PassEventCardView::StageShown() const {
    return _stage->Caption->Text();
}

void PassEventCardView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &PassEventCardView::Translate);
}

void PassEventCardView::OnDestroy() {
    Localization::OnLanguageChanged().Disconnect(this);
}

void PassEventCardView::Translate() {
    SetStage(_stageNumber);
}

void PassEventCardView::SetupButton(bool isDefault, std::string buttonTerm) {
    _buttonTerm = std::move(buttonTerm);
    _giftGo->SetActive(!isDefault);
    // The button grows by the gift's room, so that its caption keeps the room and the size of every card's.
    const float giftRoom = GiftInset + GiftSize + GiftGap - CaptionInset;
    if (_buttonWidth == 0) _buttonWidth = _button->Self().Width();
    Kit::Place(_button->Self()).Width(_buttonWidth + (isDefault ? 0 : giftRoom));
    Kit::Place(_button->Caption->Self()).FillWidth(isDefault ? CaptionInset : CaptionInset + giftRoom, CaptionInset);
    RefreshButton();
}

std::string PassEventCardView::ButtonTerm() const {
    if (!CustomButtonTerm.empty()) return CustomButtonTerm;
    if (Data && Data->IsCompleted && !Data->ButtonTerm.empty()) return Data->ButtonTerm;
    return _buttonTerm.empty() ? "common.play" : _buttonTerm;
}

}  // namespace Code

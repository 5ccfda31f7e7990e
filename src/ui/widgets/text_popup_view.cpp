#include "ui/widgets/text_popup_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/safe_area.h"

namespace Code {
namespace {

constexpr float FadeDuration = 0.4f;

/// The bubble's way down, measured from the top of the screen.
struct Drop {
    float From;
    float To;
};

constexpr Drop AtLevelStart{-260, -420};
constexpr Drop OnWinScreen{260, -60};

}  // namespace

REGISTER_TEMPLATE(TextPopupView);

void TextPopupView::Build() {
    _safeArea = Kit::Safe(Kit::Place(this).Fill());
    const auto bubble = Kit::Card(this).Width(940).Top(-AtLevelStart.To).HugHeight().AsRow(Theme::Gap);
    bubble.Padding(40, 40, 32, 32 + Theme::Lip).Named("Close");
    Kit::Icon(bubble, "emoji/glowing-star", 120);
    _text = Kit::Paragraph(bubble, {}, Theme::Strong);
    _popupTransform = bubble;
    _popupGroup = bubble.With<CanvasGroup>();
    _button = bubble.With<Button>();
}

void TextPopupView::Awake() {
    _button->OnClick.Connect(this, OnClose);
    _popupGroup->Alpha = 0;
}

void TextPopupView::OnDisable() {
    _closeTween.Kill();
    _showSequence.Kill();
}

void TextPopupView::SetText(std::string_view text) {
    _text->SetText(text);
}

Promise<> TextPopupView::Show(bool isStart, float rootHeight) {
    const Drop drop = isStart ? AtLevelStart : OnWinScreen;
    const float offset = isStart ? 0 : rootHeight - _safeArea->Self().AnchorMax().y * rootHeight;
    _showSequence.Kill();
    _popupGroup->SetEnabled(isStart);
    _popupGroup->Alpha = 0;
    _popupTransform->SetAnchoredPosition({0, drop.From - offset});
    _showSequence =
        Tweens::Sequence(this)
            .Join(Tweens::Fade(_popupGroup, 1, FadeDuration))
            .Join(Tweens::AnchorMoveY(_popupTransform, drop.To - offset, FadeDuration).SetEase(Ease::OutBack));
    return _showSequence;
}

Promise<> TextPopupView::Hide() {
    _closeTween.Kill();
    _closeTween = Tweens::Fade(_popupGroup, 0, FadeDuration);
    return _closeTween;
}

}  // namespace Code

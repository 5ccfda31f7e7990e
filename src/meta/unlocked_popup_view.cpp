#include "meta/unlocked_popup_view.h"

#include <algorithm>

#include "ui/kit/kit.h"

namespace Code {

float UnlockedPopupView::StageWidth() {
    return Theme::ContentWidth - 2 * CardPadding;
}

Handle<Node> UnlockedPopupView::BuildPanel(float spacing, std::string_view titleTerm,
                                           std::string_view descriptionTerm) {
    _bg = Kit::Backdrop(Kit::Window(this), Theme::DeepDim);
    _bgRestAlpha = _bg->Color.A;
    // On a popup's card, as every window over the dim: the stage and its rays keep within it.
    const auto panel =
        Kit::Card(this, Theme::Paper, Theme::PopupRadius).Named("Panel").Width(Theme::ContentWidth).HugHeight();
    panel.AsColumn(spacing).Padding(CardPadding, CardPadding, 72, 60 + Theme::Lip);
    panel->Face->RaycastTarget = true;
    _panelRectTransform = panel;
    // Narrow enough that its punch stays on the card. A long title takes a second line rather than shrinking
    // below the texts around it, and a language may put a name on a line of its own.
    _titleText = Kit::Title(panel, titleTerm).Width(StageWidth() / _titlePunchedScale).HugHeight().Pivot(0.5f, 0.5f);
    _titleText->Wraps = true;
    _descriptionText = Kit::Paragraph(panel, descriptionTerm, Theme::Body).Pivot(0.5f, 0.5f);
    // What plays on the stage comes in from above: it passes behind the texts, never over them.
    const int order = Self().Get<Canvas>()->SortingOrder;
    Kit::Layer(_titleText->Self(), order);
    Kit::Layer(_descriptionText->Self(), order);
    return _panelRectTransform;
}

void UnlockedPopupView::BuildRays(Handle<Node> stage) {
    // The stage is a well of the ground's colour, so that the white cards played on it read on the white card.
    Kit::Rounded(Kit::Group(stage, "Ground").Fill(), Theme::Ground, Theme::CardRadius);
    const auto rays = Kit::Fader(stage, "Rays");
    _raysCanvasGroup = rays;
    // Within the well, whose height is the shorter side.
    _raysTransform =
        Kit::Rays(rays, std::min(StageWidth(), stage->Height()), Theme::Gold.WithAlpha(0.45f)).Pivot(0.5f, 0.5f);
}

void UnlockedPopupView::BuildButtons(Handle<Node> panel, std::string_view openTerm, std::string_view homeTerm) {
    const auto buttons = Kit::Column(panel, 20).Named("Buttons");
    _buttonsCanvasGroup = buttons.With<CanvasGroup>();
    _openButton = Kit::TextButton(buttons, "Open", openTerm);
    _homeButton = Kit::LinkButton(buttons, "Later", homeTerm);
}

void UnlockedPopupView::Awake() {
    _openButton->OnClick.Connect(this, OnOpenClick);
    _homeButton->OnClick.Connect(this, OnHomeClick);
    Disable();
}

void UnlockedPopupView::ResetIntro() {
    _titleText->Self().SetLocalScale(_titleStartScale);
    _descriptionText->Self().SetLocalScale(_descriptionStartScale);
    _titleText->Color = _titleText->Color.WithAlpha(0);
    _descriptionText->Color = _descriptionText->Color.WithAlpha(0);
    // Buttons that do not show yet cannot be pressed, while the window waits for its pictures before its show.
    _buttonsCanvasGroup->Alpha = 0;
    SetButtonsInteractable(false);
    _raysCanvasGroup->Alpha = 0;
    // The window is on while its pictures load: its dim waits for the show to fade in, rather than flash dark first.
    _bg->Color.A = 0;
}

Promise<> UnlockedPopupView::ShowView() {
    _raysTween.Kill();
    SetButtonsInteractable(false);
    _bg->Color.A = _bgRestAlpha;
    co_await Show(_bg, _panelRectTransform);
    const Tween stage = AnimateStage();
    const Tween texts = AnimateTexts();
    const Tween buttons = AnimateButtons();
    co_await texts;
    co_await stage;
    co_await buttons;
    SetButtonsInteractable(true);
}

Tween UnlockedPopupView::AnimateTexts() {
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(_titleText->Self(), _titlePunchedScale, _titleScaleDuration))
        .Join(Tweens::Fade(_titleText, 1, _fadeTitleDuration))
        .Append(Tweens::Scale(_titleText->Self(), 1, _titleDefaultDuration))
        .Insert(_titleScaleDuration,
                Tweens::Scale(_descriptionText->Self(), _descriptionPunchedScale, _descriptionScaleDuration))
        .Insert(_titleScaleDuration, Tweens::Fade(_descriptionText, 1, _fadeDescriptionDuration))
        .Insert(_titleScaleDuration + _descriptionScaleDuration,
                Tweens::Scale(_descriptionText->Self(), 1, _descriptionDefaultDuration));
}

// The rays and the buttons come in while the pictures still fall, so the window never stands bare; the buttons take
// touches once the whole show has played.
Tween UnlockedPopupView::AnimateButtons() {
    return Tweens::Sequence(this)
        .AppendInterval(_showButtonButtonsDelay)
        .AppendCallback([this] { _raysTween = StartRays(); })
        .Append(Tweens::Fade(_buttonsCanvasGroup, 1, _fadeDescriptionDuration));
}

Tween UnlockedPopupView::StartRays() {
    _raysTween.Kill();
    return Tweens::Sequence(this)
        .Append(Tweens::Fade(_raysCanvasGroup, 1, _fadeRaysDuration))
        .Join(Tweens::Rotate(_raysTransform, -360, _raysRotationDuration).SetRelative().SetEase(Ease::Linear))
        .SetUnscaled()
        .SetLoops(Tween::Endless);
}

void UnlockedPopupView::SetButtonsInteractable(bool interactable) {
    _openButton->Interactable = interactable;
    _homeButton->Interactable = interactable;
}

Promise<> UnlockedPopupView::HideView() {
    _raysTween.Kill();
    co_await Hide(_bg, _panelRectTransform);
    ClearStage();
    Disable();
}

}  // namespace Code

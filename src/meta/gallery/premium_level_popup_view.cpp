/*
 * Builds the popup that offers a premium level and passes the player's choice on as two events.
 * Build must run before Awake, which connects the buttons Build made. The setters fill in the
 * picture, the wording of the refusal and the ad state, and the animation feeds one angle to both
 * materials until it is stopped.
 */
#include "meta/gallery/premium_level_popup_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(PremiumLevelPopupView, SceneRoot::Master, Layers::Popups);

void PremiumLevelPopupView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "premium_popup.title");

    const auto card = Kit::Card(popup, Theme::Cream).Size(560);
    _premiumBgImage = Kit::Solid(card, Theme::Gold.WithAlpha(0.6f));
    _premiumBgImage->Material = Material::Rays().SetFloat("_Rays", 60);
    _image = Kit::Icon(card, {}, 380);
    _image->Material = Material::Grey().SetFloat("_GradientAmount", 1);

    const auto confirm = Kit::AdButton(popup, "Confirm", "premium_popup.confirm");
    _confirmButton = confirm;
    // Covers the confirm button and stays hidden until SetButtonState is told that no ad is ready.
    const auto waiting = Kit::Card(confirm.Root, Theme::Muted).Fill().AsRow(Theme::Gap).Padding(0, 0, 0, Theme::Lip);
    _noAdStateGo = waiting.Hidden();
    // Written in the grey card's own dark, as every greyed button is.
    Kit::Spinner(Kit::Group(waiting).Size(80), 80, Theme::Muted.Text);
    Kit::Text(waiting, "premium_popup.ad", Theme::Heading.In(Theme::Muted.Text));
    _noButton = Kit::LinkButton(popup, "Skip");
}

void PremiumLevelPopupView::Awake() {
    _confirmButton->OnClick.Connect(this, OnConfirmClick);
    _noButton->OnClick.Connect(this, OnNoClick);
    Disable();
}

void PremiumLevelPopupView::SetImage(const Sprite& image) {
    _image->Sprite = image;
}

void PremiumLevelPopupView::SetCancelTerm(bool isSkip) {
    _noButton->Caption->SetTerm(isSkip ? "premium_popup.skip" : "premium_popup.no");
}

void PremiumLevelPopupView::SetButtonState(bool isAdReady) {
    _confirmButton->Interactable = isAdReady;
    _noAdStateGo->SetActive(!isAdReady);
}

void PremiumLevelPopupView::StartAnimation() {
    // Two tweens at once would both write the angle, so a second start ends the first.
    StopAnimation();
    SetAngle(0);
    // Linear easing keeps the speed even from one loop to the next.
    _animation = Tweens::Value(this, 0.f, 1.f, 4, [this](float angle) { SetAngle(angle); })
                     .SetEase(Ease::Linear)
                     .SetLoops(Tween::Endless);
}

void PremiumLevelPopupView::SetAngle(float angle) {
    _image->Material.SetFloat("_Angle", angle);
    _premiumBgImage->Material.SetFloat("_Angle", angle);
}

}  // namespace Code

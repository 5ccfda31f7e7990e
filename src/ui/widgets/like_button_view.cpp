/*
 * Draws a heart button and the bubble that explains it. A press only raises `OnClick`: the heart's
 * state and colour change through `SetState`, and its flash plays through `Punch`, so the listener
 * decides what a press does.
 */
#include "ui/widgets/like_button_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float PunchDuration = 0.3f;

}  // namespace

void LikeButtonView::Build() {
    // Transparent until `Punch` makes it opaque and fades it out again.
    _burst = Kit::Rays(Kit::Place(this).Size(130), 280, Theme::Red.WithAlpha(0));
    const auto button = Kit::IconButton(this, "Like", "glyph/heart-fill");
    button->OnClick.Connect(this, OnClick);
    _icon = button->Icon;
    SetState(false);
}

void LikeButtonView::SetState(bool isLike) {
    _state = isLike;
    _icon->Color = isLike ? Theme::Red : Theme::Muted;
}

void LikeButtonView::Punch() {
    _burst->Color.A = 1;
    Tweens::Fade(_burst, 0, PunchDuration);
    // A punch that is still running is stopped and the scale put back to 1, so that quick presses
    // do not start from a swollen heart.
    Tweens::Kill(_icon->Self());
    Tweens::PunchScale(_icon->Self().SetLocalScale(1), 0.2f, PunchDuration, 0);
}

void LikeButtonPopupView::Build(std::string_view titleTerm, std::string_view gotTerm) {
    const auto bubble = Kit::Bubble(this);
    Kit::Paragraph(bubble, titleTerm, Theme::Strong);
    Kit::SmallButton(bubble, "GotIt", gotTerm)->OnClick.Connect(this, OnClose);
}

Promise<> LikeButtonPopupView::Show() {
    Self().SetAnchoredPosition({0, 0}).SetLocalScale(0);
    return Tweens::Scale(Self(), 1, 0.3f);
}

Promise<> LikeButtonPopupView::Hide() {
    // Stops a `Show` that has not finished, or both would drive the same scale.
    Tweens::Kill(Self());
    return Tweens::Scale(Self(), 0, 0.15f);
}

}  // namespace Code

/*
 * Shows a small wheel button whose count gives way to a spin badge once progress equals the total.
 * Progress can be set at once or played in as a fade with a rising "+1"; both drive the same
 * panels and glow. The wheel's turning runs apart from this, in an endless tween of its own.
 */
#include "views/events/wheel/wheel_mini_widget.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

// An average, since the turn is eased: a duration of 2 turns the wheel by 90 degrees.
constexpr float DegreesPerSecondOfTurn = 45;

}  // namespace

REGISTER_TEMPLATE(WheelMiniWidget);

void WheelMiniWidget::Build() {
    Kit::Place(this).Size(Size);
    const auto fader = Kit::Fader(this).Fill();
    _canvasGroup = fader;
    const auto button = Kit::CardButton(fader, "Wheel").Fill();
    button->OnClick.Connect(this, OnClick);
    _glowImage = Kit::Glow(button, 250, Theme::Gold);
    // The hub and pointer are its siblings, not its children, so they stay still while the disc
    // turns about its middle.
    _wheelRect = Kit::Icon(button, "wheel/disc", 132).At(0, 22).Pivot(0.5f, 0.5f);
    Kit::Icon(button, "wheel/hub", 34).At(0, 22);
    Kit::Icon(button, "wheel/pointer", 40).At(0, 90);

    const auto progress = Kit::Group(button, "Progress").Size(170, 50).AtY(-66);
    _progressPanel = progress;
    _amountText = Kit::Text(progress, {}, Theme::Small).Fill();
    // Shares its place with the count, so one is hidden whenever the other shows.
    _spinPanel = Kit::Badge(button, "wheel.spin", Theme::Green, 52).At(0, -66);
    _plusRect = Kit::OutlinedText(button, "+1", 50, Theme::Green.Lip).Width(120).At(0, 0);
    Reset();
}

void WheelMiniWidget::SetProgress(int current, int total) {
    const bool canSpin = current == total;
    _amountText->SetText(Format("{0}/{1}", current, total));
    _glowImage->SetActive(canSpin);
    _spinPanel->SetActive(canSpin);
    _progressPanel->SetActive(!canSpin);
}

void WheelMiniWidget::Rotate(float duration, float pause) {
    // The loop never ends by itself, so the old one must go before another turns the same disc.
    _rotation.Kill();
    _wheelRect->SetLocalRotation(0);
    _rotation = Tweens::Sequence(this)
                    .Append(Tweens::Rotate(_wheelRect, -duration * DegreesPerSecondOfTurn, duration)
                                .SetRelative()
                                .SetEase(Ease::InOutSine))
                    .AppendInterval(pause)
                    .SetLoops(Tween::Endless, LoopType::Incremental);
}

// Restores what the progress animation changes, but leaves the disc's rotation and the count's
// text alone.
void WheelMiniWidget::Reset() {
    _canvasGroup->Alpha = 1;
    _wheelRect->SetLocalScale(1);
    _glowImage->Color.A = 1;
    _progressPanel->SetActive(true);
    _spinPanel->SetActive(false);
    _plusRect->SetActive(false);
    _glowImage->SetActive(false);
}

Promise<> WheelMiniWidget::ShowProgress(int progress, int total, bool wasProgress) {
    Reset();
    _canvasGroup->Alpha = 0;
    const bool canSpin = progress == total;
    // Without a gain the final state is set at once, and the promise resolves without waiting for
    // the fade.
    if (!wasProgress) {
        Tweens::Fade(_canvasGroup, 1, 0.5f);
        _glowImage->SetActive(canSpin);
        _spinPanel->SetActive(canSpin);
        _progressPanel->SetActive(!canSpin);
        _amountText->SetText(Format("{0}/{1}", progress, total));
        co_return;
    }

    _plusRect->SetActive(true);
    _plusRect->SetAnchoredPosition({0, 0}).SetLocalScale(1);
    // The count starts one short: for 3 of 5 it reads 2/5 until the "+1" has risen, then 3/5.
    _amountText->SetText(Format("{0}/{1}", progress - 1, total));
    _glowImage->Color.A = 0;
    _glowImage->SetActive(true);
    const Tween sequence = Tweens::Sequence(this)
                               .Append(Tweens::Fade(_canvasGroup, 1, 0.5f))
                               .Append(Tweens::AnchorMoveY(_plusRect, 50, 1)
                                           .OnComplete(this,
                                                       [=, this] {
                                                           if (canSpin) {
                                                               _spinPanel->SetActive(true);
                                                               _progressPanel->SetActive(false);
                                                           } else {
                                                               _amountText->SetText(Format("{0}/{1}", progress, total));
                                                           }
                                                       }))
                               .Join(Tweens::PunchScale(_wheelRect, 0.2f, 0.4f))
                               .Append(Tweens::Scale(_plusRect, 0, 0.2f));
    // Joins the last step, so the glow comes up as the "+1" shrinks; otherwise it stays
    // transparent.
    if (canSpin) sequence.Join(Tweens::Fade(_glowImage, 1, 0.4f));
    co_await sequence;
}

}  // namespace Code

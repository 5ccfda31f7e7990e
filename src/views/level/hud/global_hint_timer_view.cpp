/*
 * Shows a pill with a count of seconds that fades in and out and can pulse. Build leaves it at
 * alpha 0, so it stays unseen until ActivateGlobalBoosterView raises the canvas group. The fade
 * and the pulse share `_tween`, so starting one ends the other.
 */
#include "views/level/hud/global_hint_timer_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_NESTED_SCENE_VIEW(GlobalHintTimerView);

namespace {
constexpr float PlateDefaultPosition = -303.8f;
constexpr float PlateStoriesPosition = -410;
constexpr float FadeDuration = 0.3f;
}  // namespace

void GlobalHintTimerView::Build() {
    _canvasGroup = Kit::Place(this).Size(240, 92).At(0, PlateDefaultPosition).With<CanvasGroup>();
    _canvasGroup->Alpha = 0;
    _timerText = Kit::Pill(this, "emoji/eyes", {}, Theme::Gold).Fill()->Caption;
}

void GlobalHintTimerView::SetPlatePosition(bool isStories) {
    Self().SetAnchoredY(isStories ? PlateStoriesPosition : PlateDefaultPosition);
}

void GlobalHintTimerView::SetTimerText(int seconds) {
    _timerText->SetText(Format(Localization::Translate("level.hint_seconds"), seconds));
}

void GlobalHintTimerView::ActivateGlobalBoosterView(bool isActive, bool isInstant) {
    _tween.Kill();
    // A pulse cut short above may leave the scale anywhere between 0.5 and 1.1, so a plate being
    // shown goes back to full size.
    if (isActive) Self().SetLocalScale(1);
    const float alpha = isActive ? 1 : 0;
    if (isInstant) {
        _canvasGroup->Alpha = alpha;
    } else {
        _tween = Tweens::Fade(_canvasGroup, alpha, FadeDuration);
    }
}

void GlobalHintTimerView::AnimateGlobalHintBar(int loopsAmount) {
    _tween.Kill(true);
    // One loop takes 0.25 + 0.25 + 0.15 + 0.35 = 1 second, so `loopsAmount` is also the pulse's
    // length in seconds.
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Scale(Self(), 0.5f, 0.25f))
                 .Append(Tweens::Scale(Self(), 1.1f, 0.25f))
                 .Append(Tweens::Scale(Self(), 1, 0.15f))
                 .AppendInterval(0.35f)
                 .SetLoops(loopsAmount)
                 .OnComplete(this, [this] { Self().SetLocalScale(1); });
}

}  // namespace Code

/*
 * Builds and animates the parts of a beach track: numbered level circles joined by a filling line,
 * and decorations that blink in or out. A level lays two circles over each other, one for the
 * current state and one for the rest, and shows its state by their alphas and by a check or a
 * lock. Setup puts a level at rest at once, while the animations return tweens whose order is left
 * to the caller.
 */
#include "views/events/travel/beach_event_views.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float ProgressFillDuration = 0.35f;
constexpr float UnlockDuration = 0.3f;
constexpr float ScaleDuration = 0.8f;
constexpr float SwapDuration = 1.2f;
constexpr float HideDuration = 0.35f;
// The other circle's disc is 0.6 of Size, or 120, so this scale brings it to 194.4, close to the
// current disc's 200.
constexpr float OtherCircleScaleToCurrent = 1.62f;
constexpr float BlinkStep = 0.4f;

}  // namespace

REGISTER_TEMPLATE(BeachEventScrollLevelView);
REGISTER_TEMPLATE(BeachEventItem);

void BeachEventScrollLevelView::Build() {
    Kit::Place(this).Size(Size);
    const auto line = Kit::Group(this, "Line").Size(24, Size).AtY(Size);
    // Both handles point to one node: hiding the line through _lineGo also hides what LineRect
    // gives to outside code.
    _lineGo = LineRect = line;
    Kit::Rounded(line, Theme::Line, 12).Fill();
    _progressFill = Kit::Rounded(line, Theme::Green.Face, 12).Fill();
    _progressFill->FillMethod = FillMethod::Vertical;

    // The pivot in the middle lets both circles grow and shrink in place.
    const auto other = Kit::Fader(this, "Other").Size(Size).Pivot(0.5f, 0.5f);
    _otherCircle = other;
    Kit::Circle(other, Size * 0.6f, Theme::White);
    const auto current = Kit::Fader(this, "Current").Size(Size).Pivot(0.5f, 0.5f);
    _currentCircle = current;
    Kit::Circle(current, Size, Theme::Gold.Face);
    _levelText = Kit::Text(this, {}, Theme::Strong).Size(Size, Size);

    _passedLevelGo = Kit::Icon(this, "glyph/check-bold", 60, Theme::Green.Face).Bottom(0).Right(0);
    const auto locked = Kit::Group(this, "Locked").Size(80).Bottom(0).Right(0);
    _lockedLevelGo = locked;
    _topLockRt = Kit::Icon(locked, "glyph/lock-fill", 60, Theme::Quiet).Pivot(0.5f, 0.5f);
    _hasLevelUnlockGo = Kit::Icon(this, "emoji/wrapped-gift", 80).Top(0).Right(0);
}

void BeachEventScrollLevelView::Setup(int level, BeachEventMainViewLevelState state, bool hasLevelUnlock, bool isLast) {
    _hasLevelUnlockGo->SetActive(hasLevelUnlock);
    _lineGo->SetActive(!isLast);
    _levelText->SetText(std::to_string(level));
    // Animations leave their end scales behind: the other circle at 1.62 or 0, and the lock
    // mirrored at -1. A level that is set up again has to start from 1.
    _otherCircle->Self().SetLocalScale(1);
    _topLockRt->SetLocalScale(1);
    SetState(state);
}

void BeachEventScrollLevelView::SetState(BeachEventMainViewLevelState state) {
    const bool isCurrent = state == BeachEventMainViewLevelState::Current;
    // The two alphas are opposites, 1 and 0 for Current and 0 and 1 for Passed or Locked, so just
    // one circle shows.
    _currentCircle->Alpha = isCurrent ? 1 : 0;
    _otherCircle->Alpha = isCurrent ? 0 : 1;
    SetPassedOrLockedState(state);
}

void BeachEventScrollLevelView::SetPassedOrLockedState(BeachEventMainViewLevelState state) {
    // Current matches neither test, so it carries neither mark.
    _passedLevelGo->SetActive(state == BeachEventMainViewLevelState::Passed);
    _lockedLevelGo->SetActive(state == BeachEventMainViewLevelState::Locked);
}

void BeachEventScrollLevelView::SetProgress(float fill) {
    _progressFill->FillAmount = fill;
}

Tween BeachEventScrollLevelView::SetProgressAnimated(float fill) {
    // Two running tweens would both write FillAmount. The new one starts where the stopped one
    // left the line, so a fill cut off at 0.4 goes on from 0.4.
    _progressTween.Kill();
    _progressTween = Tweens::Value(this, _progressFill->FillAmount, fill, ProgressFillDuration,
                                   [this](float value) { _progressFill->FillAmount = value; });
    return _progressTween;
}

Tween BeachEventScrollLevelView::AnimateSwapToPassed() {
    // The marks change when this is called, not when the returned tween gets its turn in a
    // sequence; only the crossfade belongs to the tween.
    SetPassedOrLockedState(BeachEventMainViewLevelState::Passed);
    return Tweens::Sequence(this)
        .Append(Tweens::Fade(_currentCircle, 0, SwapDuration))
        .Join(Tweens::Fade(_otherCircle, 1, SwapDuration));
}

Tween BeachEventScrollLevelView::AnimateLockScale() {
    return Tweens::Scale(_otherCircle->Self(), OtherCircleScaleToCurrent, ScaleDuration);
}

Tween BeachEventScrollLevelView::AnimateUnlock() {
    // On its way from 1 to -1 the width passes through 0, so the lock seems to turn over and ends
    // mirrored.
    return Tweens::ScaleX(_topLockRt, -1, UnlockDuration);
}

Tween BeachEventScrollLevelView::AnimateOtherCircleHide() {
    return Tweens::Scale(_otherCircle->Self(), 0, HideDuration).SetEase(Ease::InOutQuart);
}

Tween BeachEventScrollLevelView::AnimateShowCurrent(float size, bool isInstant) {
    // An instant change is a tween of zero length, so the caller can put either case in a
    // sequence.
    return Tweens::Scale(_currentCircle->Self(), size, isInstant ? 0 : HideDuration).SetEase(Ease::OutBack);
}

void BeachEventScrollLevelView::SetCurrentCircleAlpha(float alpha) {
    _currentCircle->Alpha = alpha;
}

float BeachEventScrollLevelView::ProgressFill() const {
    return _progressFill->FillAmount;
}

float BeachEventScrollLevelView::CurrentCircleAlpha() const {
    return _currentCircle->Alpha;
}

bool BeachEventScrollLevelView::IsPassedShown() const {
    return _passedLevelGo->ActiveSelf();
}

bool BeachEventScrollLevelView::IsLockedShown() const {
    return _lockedLevelGo->ActiveSelf();
}

void BeachEventItem::Build(const Sprite& picture) {
    Kit::Place(this).Size(160);
    _image = Kit::Icon(this, picture, 160).Fill();
}

Tween BeachEventItem::AnimateToggle(bool isShow, bool isInstant) {
    const float target = isShow ? 1 : 0;
    const float opposite = 1 - target;
    if (isInstant) {
        SetActive(isShow);
        _image->Color = _image->Color.WithAlpha(target);
        return {};
    }
    _fadeTween.Kill();
    // The node has to be active for the blinking to be seen, also when it is on its way out;
    // hiding waits for the callback at the end.
    SetActive(true);
    Tween sequence = Tweens::Sequence(this).Append(Tweens::Fade(_image, target, BlinkStep));
    // Each round fades away from the target and back, so there are 1 + 3 × 2 = 7 fades of 0.4, or
    // 2.8 in all, and the last one ends on the target.
    for (int blink = 0; blink < 3; ++blink) {
        sequence.Append(Tweens::Fade(_image, opposite, BlinkStep)).Append(Tweens::Fade(_image, target, BlinkStep));
    }
    if (!isShow) sequence.AppendCallback([this] { SetActive(false); });
    _fadeTween = sequence;
    return _fadeTween;
}

float BeachEventItem::Alpha() const {
    return _image->Color.A;
}

}  // namespace Code

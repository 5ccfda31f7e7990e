/*
 * Shows the endless life as a button with a timer text under it, and passes its clicks on. The
 * timer fades through its own canvas group, apart from the icon. AnimateInfiniteHeartsDeactivate
 * plays the farewell by putting ToggleTimer's fade at the head of a longer sequence.
 */
#include "views/level/hud/infinite_heart_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/lives.h"

namespace Code {

namespace {
constexpr float TimerFadeDuration = 0.35f;
}

void InfiniteHeartView::Build() {
    Kit::Place(this).Size(Theme::TouchSize);
    const auto button = Kit::TapArea(this, "InfiniteHeart");
    _button = button;

    // The level's own life, with the sign of the endless on it.
    const auto icon = Kit::Icon(button, Lives::Picture(LivesKind::Hearts), 116);
    _life = icon;
    Kit::Icon(icon, "glyph/infinity-bold", 60).At(0, 6);
    // The infinity sign is a child of the icon, so scaling this node carries both.
    _iconRect = icon;

    const auto timer = Kit::Fader(this, "Timer");
    _timerCanvasGroup = timer;
    _timerText = Kit::OutlinedText(timer, {}, 36).Size(200, 44).At(0, -62);
}

void InfiniteHeartView::SetKind(LivesKind kind) {
    _life->Sprite = Sprite(Lives::Picture(kind));
}

void InfiniteHeartView::Awake() {
    _button->OnClick.Connect(this, OnClick);
}

Tween InfiniteHeartView::ToggleTimer(bool isActive, bool isInstant) {
    _tween.Kill();
    const float alpha = isActive ? 1 : 0;
    if (isInstant) {
        _timerCanvasGroup->Alpha = alpha;
    } else {
        _tween = Tweens::Fade(_timerCanvasGroup, alpha, TimerFadeDuration);
    }
    // After an instant change this is the fade killed above or an empty handle, so there is
    // nothing in it to wait for.
    return _tween;
}

void InfiniteHeartView::SetIconScale(float scale) {
    _iconRect->SetLocalScale(scale);
}

void InfiniteHeartView::SetTimer(std::string_view text) {
    _timerText->SetText(text);
}

Tween InfiniteHeartView::AnimateInfiniteHeartsDeactivate() {
    _infiniteHeartsTween.Kill();
    // The timer fades for 0.35 s, then the icon swells for 0.2 s and shrinks away for 0.4 s. It
    // stays at scale 0 until SetIconScale brings it back.
    return _infiniteHeartsTween = Tweens::Sequence(this)
                                      .Append(ToggleTimer(false, false))
                                      .Append(Tweens::Scale(_iconRect, 1.1f, 0.2f))
                                      .Append(Tweens::Scale(_iconRect, 0, 0.4f));
}

}  // namespace Code

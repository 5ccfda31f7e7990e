/*
 * Wipes a text onto a banner behind a moving tile. Awake turns the canvas and the button off, and
 * AnimatePerfectCombo touches neither, so the caller switches them on. The animation fades the
 * banner in, starts Sweep and holds before fading out. Sweep drives PlaceCell, which moves tile
 * and mask together.
 */
#include "views/level/hud/perfect_combo_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PerfectComboView);

namespace {
constexpr float BaseDuration = 1.5f;
constexpr float ReferenceWidth = 1125;
constexpr float TextShowDuration = 3;
constexpr float FadeInDuration = 0.2f;
constexpr float FadeOutDuration = 0.5f;
constexpr float TapToContinueDuration = 0.3f;
constexpr float TextMaskWidthMultiplier = 1.5f;
constexpr float TrailOffsetPercentage = 0.2f;
constexpr float BannerHeight = 280;
}  // namespace

void PerfectComboView::Build() {
    _canvas = Kit::Window(this);
    _button = Kit::TapArea(this, "Continue");

    const auto panel = Kit::Fader(this, "Banner").Height(BannerHeight).AtY(0);
    _panel = panel;
    Kit::Gradient(panel, Theme::Dusk);
    _textMask = Kit::Clip(panel).Size(ReferenceWidth, BannerHeight).At(0, 0);
    _text = Kit::Text(_textMask, "level.perfect_combo", Theme::Display.In(Theme::White))
                .Size(Theme::ContentWidth, 180)
                .At(0, 0);

    _cell = Kit::Group(panel, "Tile").Size(200);
    _trail = Kit::Glow(_cell, 520, Theme::Gold).At(-120, 0);
    Kit::Icon(_cell, "ui/golden_tile", 200);

    _tapToContinue = Kit::Text(this, "common.tap_to_continue", Theme::Body).AtY(-BannerHeight);
}

void PerfectComboView::Awake() {
    _button->OnClick.Connect(this, OnClick);
    _panel->Alpha = 0;
    _tapToContinue->Color.A = 0;
    TogglePerfectCombo(false);
    SetButtonInteractable(false);
}

void PerfectComboView::TogglePerfectCombo(bool isVisible) {
    _canvas->SetEnabled(isVisible);
}

void PerfectComboView::SetButtonInteractable(bool interactable) {
    _button->Interactable = interactable;
}

void PerfectComboView::ShowTapToContinue() {
    Tweens::Fade(_tapToContinue, 1, TapToContinueDuration);
}

void PerfectComboView::HideTapToContinue() {
    Tweens::Fade(_tapToContinue, 0, TapToContinueDuration);
}

Promise<> PerfectComboView::AnimatePerfectCombo(Action<> congratsParticles, Action<> promiseResolve) {
    // Set before PlaceCell, which works from the mask's width. A banner of 1125 gets a mask of
    // 1687.5, still covering it when the tile has left.
    _textMask->SetWidth(_panel->Self().Width() * TextMaskWidthMultiplier);
    PlaceCell(-SweepReach());
    _panel->Alpha = 0;

    _sequence.Kill();
    // Ends after 3.2 seconds, 0.2 of fade and 3 of hold. The fade out is a separate tween, running
    // 0.5 seconds more.
    return _sequence = Tweens::Sequence(this)
                           .Append(Tweens::Fade(_panel, 1, FadeInDuration))
                           .AppendCallback([this, congratsParticles] {
                               if (congratsParticles) congratsParticles();
                               Sweep();
                           })
                           .AppendInterval(TextShowDuration)
                           .AppendCallback([this, promiseResolve] {
                               Tweens::Fade(_panel, 0, FadeOutDuration);
                               if (promiseResolve) promiseResolve();
                           });
}

void PerfectComboView::Sweep() {
    _trail->SetActive(true);
    // Wider banners take longer, which keeps the pace: 1.5 seconds at 1125, 3 at 2250.
    const float duration = BaseDuration * _panel->Self().Width() / ReferenceWidth;
    Tweens::Value(this, -SweepReach(), SweepReach(), duration, [this](float x) { PlaceCell(x); })
        .SetEase(Ease::InOutQuart)
        .OnComplete(this, [this] { _trail->SetActive(false); });
}

void PerfectComboView::PlaceCell(float x) {
    // The mask's right edge follows x, and its child text shifts back equally. At x 0 a 1687.5
    // mask sits at -843.75 and the text at 843.75, its left half uncovered.
    const float maskCentre = x - _textMask->Width() / 2;
    _cell->SetAnchoredX(x);
    _textMask->SetAnchoredX(maskCentre);
    _text->SetAnchoredX(-maskCentre);
}

float PerfectComboView::SweepReach() const {
    // At 1125, with a 200 tile, this is 787.5 + 100 = 887.5, so the tile starts and ends clear of
    // the edges at 562.5.
    return _panel->Self().Width() * (0.5f + TrailOffsetPercentage) + _cell->Width() / 2;
}

}  // namespace Code

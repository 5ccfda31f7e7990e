/*
 * Small animated or tinted pictures for the event screens. The shine and the cloud each keep the
 * handle of their endless tween, and kill the old one before starting another, so that two never
 * drive the same node.
 */
#include "views/events/event_decorations.h"

#include "ui/kit/kit.h"

namespace Code {

void GlowView::Build(float height) {
    const auto clip = Kit::Clip(Kit::Place(this).Fill());
    // A height of 300 gives a bar 100 wide and 450 tall; the extra length keeps its tilted ends
    // outside the clip.
    GlowRect = Kit::Glow(clip, height, Theme::White.WithAlpha(0.7f)).Size(height / 3, height * 1.5f).Rotated(-20);
    // The bar's proportions are not the picture's own, so the picture has to stretch.
    GlowRect->Get<Image>()->PreserveAspect = false;
    GlowRect->SetAnchoredX(StartX);
}

// Each round starts again from StartX: with the defaults, 0.8 of sweeping and 2.5 of waiting make
// a round of 3.3.
void GlowView::StartGlow() {
    StopGlow();
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::AnchorMoveX(GlowRect->SetAnchoredX(StartX), EndX, Duration).SetEase(Ease::Linear))
                    .AppendInterval(Interval)
                    .SetLoops(Tween::Endless);
}

void CloudView::Build(float size) {
    Image = Kit::Icon(Kit::Place(this).Size(size), "emoji/cloud", size);
    _restY = Image->Self().AnchoredPosition().y;
}

void CloudView::Reset() {
    StopBobbing();
    Self().SetAnchoredPosition(_defaultPosition);
    Image->Color.A = 1;
}

// The picture bobs inside the cloud, so that the cloud itself stays free to drift aside.
void CloudView::Bob(float amplitude, float halfPeriod) {
    StopBobbing();
    // Starts half the amplitude below rest: an amplitude of 20 swings from 10 below to 10 above,
    // and the yoyo brings it back.
    Node& picture = Image->Self().SetAnchoredY(_restY - amplitude / 2);
    _bob = Tweens::AnchorMoveY(picture, _restY + amplitude / 2, halfPeriod)
               .SetEase(Ease::InOutQuad)
               .SetLoops(Tween::Endless, LoopType::Yoyo);
}

// Killing the tween leaves the picture wherever it was, so it is put back at its rest by hand.
void CloudView::StopBobbing() {
    _bob.Kill();
    Image->Self().SetAnchoredY(_restY);
}

REGISTER_TEMPLATE(CircleScrollView);

void CircleScrollView::Build() {
    _image = Kit::Circle(Kit::Place(this).Size(24), 24, Theme::Line);
}

void CircleScrollView::SetAlpha(float alpha) {
    _image->Color.A = alpha;
}

void CircleScrollView::SetColor(Color color) {
    _image->Color = color;
}

// This also undoes SetAlpha, since the whole colour is replaced, alpha included.
void CircleScrollView::ResetColor() {
    SetColor(Theme::Line);
}

REGISTER_TEMPLATE(PuzzlePieceAnimView);

void PuzzlePieceAnimView::Build() {
    Image = Kit::Icon(Kit::Place(this).Size(120), "emoji/puzzle-piece", 120);
}

void PuzzlePieceAnimView::SetSprite(const Sprite& sprite, Color color) {
    Image->Sprite = sprite;
    Image->Color = color;
}

}  // namespace Code

#include "views/events/lines/line_animation_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LineAnimationView);

void LineAnimationView::Build() {
    const auto clip = Kit::Clip(Kit::Place(this).Fill());
    _lineRect = Kit::Solid(clip, Theme::White.WithAlpha(0.16f)).Size(LineWidth, LineLength).Pivot(0.5f, 0.5f);
    _lineRect->SetLocalRotation(-LineTurn);
    // Out of sight until the first sweep.
    _lineRect->SetAnchoredPosition({_lineStartX, 0});
}

void LineAnimationView::StartLineAnim() {
    _lineRect->SetAnchoredPosition({_lineStartX, 0});
    _lineSequence = Tweens::Sequence(this)
                        .Append(Tweens::AnchorMoveX(_lineRect, _lineEndX, _lineDuration).SetEase(Ease::Linear))
                        .AppendInterval(_lineRepeat)
                        .SetLoops(Tween::Endless);
}

void LineAnimationView::StopLineAnim() {
    _lineSequence.Kill();
    _lineSequence = {};
}

}  // namespace Code

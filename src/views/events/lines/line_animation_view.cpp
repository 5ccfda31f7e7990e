/*
 * Slides a tilted, translucent bar across a disc that masks it, on an endless tween with a pause
 * between sweeps. Build must run first, as it makes the bar and works out the two points the sweep
 * runs between.
 */
#include "views/events/lines/line_animation_view.h"

#include <cmath>

#include "engine/ui/masks.h"
#include "ui/kit/kit.h"

namespace Code {

void LineAnimationView::Build(float discSize) {
    const Kit::Item<Image> round = Kit::Circle(Kit::Place(this).Fill(), discSize, Theme::Clear).Named("Round");
    const Kit::Item<Mask> clip{round.With<Mask>(), round};
    const float width = discSize * 0.2f;
    const float length = discSize * 1.6f;
    const float turn = LineTurn * Pi / 180;
    // Half the width of the turned bar's bounding box. A disc of 100 gives a bar of 20 by 160,
    // reaching 32.5 + 9.1, about 41.7, so the sweep runs from -91.7 to 91.7.
    _reach = length / 2 * std::sin(turn) + width / 2 * std::cos(turn);
    _lineStartX = -(discSize / 2 + _reach);
    _lineEndX = discSize / 2 + _reach;
    _lineRect = Kit::Solid(clip, Theme::White.WithAlpha(0.3f)).Size(width, length).Pivot(0.5f, 0.5f);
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

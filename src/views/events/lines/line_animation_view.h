#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// A band of light that sweeps across an event's art, over and over.
class LineAnimationView : public Behaviour {
public:
    static constexpr float LineWidth = 90;
    static constexpr float LineLength = 1400;
    /// How far the band is turned from upright, in degrees.
    static constexpr float LineTurn = 24;
    /// The widest canvas that a window lays out, at 3:4; a wider one shows bars beside it.
    static constexpr float WidestCanvas = 1827;
    /// How far the turned band reaches to either side of its centre: half its length by the sine of the turn, and half
    /// its width by the cosine.
    static constexpr float LineReach = LineLength / 2 * 0.4067366f + LineWidth / 2 * 0.9135455f;

    void Build();
    void StartLineAnim();
    void StopLineAnim();

private:
    Handle<Node> _lineRect;
    // The band starts and rests beyond the sides of the widest window, so that between sweeps none of it shows, and
    // it crosses at the same speed as ever.
    float _lineStartX = -(WidestCanvas / 2 + LineReach);
    float _lineEndX = WidestCanvas / 2 + LineReach;
    float _lineDuration = 1.2f * (WidestCanvas + 2 * LineReach) / 1400;
    float _lineRepeat = 1.5f;
    Tween _lineSequence;
};

}  // namespace Code

#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// A glint that sweeps across an event's hero, over and over, inside the round of its disc.
class LineAnimationView : public Behaviour {
public:
    /// How far the glint is turned from upright, in degrees.
    static constexpr float LineTurn = 24;

    /// Builds it over a disc of that size, which it fills and never leaves.
    void Build(float discSize);
    void StartLineAnim();
    void StopLineAnim();
    /// How far the turned glint reaches to either side of its centre.
    float Reach() const { return _reach; }

private:
    Handle<Node> _lineRect;
    float _reach = 0;
    // The glint starts and rests beyond the sides of its disc, so that between sweeps none of it shows.
    float _lineStartX = 0;
    float _lineEndX = 0;
    float _lineDuration = 0.9f;
    float _lineRepeat = 2.5f;
    Tween _lineSequence;
};

}  // namespace Code

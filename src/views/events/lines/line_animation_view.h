#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// A band of light that sweeps across an event's art, over and over.
class LineAnimationView : public Behaviour {
public:
    void Build();
    void StartLineAnim();
    void StopLineAnim();

private:
    Handle<Node> _lineRect;
    float _lineStartX = -700;
    float _lineEndX = 700;
    float _lineDuration = 1.2f;
    float _lineRepeat = 2.5f;
    Tween _lineSequence;
};

}  // namespace Code

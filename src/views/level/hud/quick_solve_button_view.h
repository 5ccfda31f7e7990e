#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// Slides in from the right edge, and takes taps only while it rests.
class QuickSolveButtonView : public Behaviour {
public:
    Event<> OnClick;

    void Build();

    void SlideIn(std::string_view buttonTerm);
    void SlideOut();
    /// The height of the button's top on the screen.
    float ScreenTop() const;
    /// How high above the foot of the lane it comes up on its top reaches, in the lane's units.
    static float LaneTop();

private:
    void Awake() override;
    void HandleClick();

    Handle<Kit::PushButton> _button;
    Tween _slide;
    float _visibleX = 0;
    float _hiddenX = 0;
    bool _isAnimating = false;
};

}  // namespace Code

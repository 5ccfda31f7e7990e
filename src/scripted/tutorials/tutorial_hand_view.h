#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// The pointing hand. `TutorialHandAnimator` moves it by the point it shows, which its fingertip presses beside.
class TutorialHandView : public Behaviour {
public:
    /// Placed, turned and scaled; its position counts from the parent's bottom left corner.
    Handle<Node> ParentTransform;
    /// Mirrored.
    Handle<Node> MainTransform;
    Handle<Node> HandGo;
    Handle<Image> Hand;
    bool Animating = false;
    Tween Sequence;

    void Build();
};

}  // namespace Code

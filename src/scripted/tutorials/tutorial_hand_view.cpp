#include "scripted/tutorials/tutorial_hand_view.h"

#include "ui/kit/kit.h"

namespace Code {

void TutorialHandView::Build() {
    constexpr Vector2 Fingertip{0.4f, 0.94f};

    ParentTransform = Self().SetAnchor({0, 0});
    const auto mirror = Kit::Group(this, "Mirror");
    MainTransform = mirror;
    // The fingertip presses just below and to the right of the point shown, at the edge of an arrow's tile or a
    // button, so that the finger and the hand under it leave what they point at in sight.
    constexpr Vector2 Beside{16, -54};
    Hand = Kit::Icon(mirror, "emoji/backhand-index-pointing-up", 210).Hidden();
    HandGo = Hand->Self().SetPivot(Fingertip).SetLocalRotation(20).SetAnchoredPosition(Beside);
}

}  // namespace Code

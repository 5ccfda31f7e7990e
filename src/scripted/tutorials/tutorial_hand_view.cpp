/*
 * Nests the hand in three nodes, so that placing, mirroring and the picture's own tilt stay apart.
 */
#include "scripted/tutorials/tutorial_hand_view.h"

#include "ui/kit/kit.h"

namespace Code {

void TutorialHandView::Build() {
    constexpr Vector2 Fingertip{0.4f, 0.94f};

    ParentTransform = Self().SetAnchor({0, 0});
    const auto mirror = Kit::Group(this, "Mirror");
    MainTransform = mirror;
    // The fingertip presses on the point shown.
    Hand = Kit::Icon(mirror, "emoji/backhand-index-pointing-up", 210).Hidden();
    // Pivoted at its fingertip, the picture turns and scales without that point moving.
    HandGo = Hand->Self().SetPivot(Fingertip).SetLocalRotation(20);
}

}  // namespace Code

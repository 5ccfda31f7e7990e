/*
 * Recomputes the scale from both sizes at each late update, so it follows when either changes.
 */
#include "ui/widgets/fit_inside.h"

namespace Code {

void FitInside::LateUpdate() {
    const Handle<Node> parent = Self().Parent();
    const Vector2 size = Self().Size();
    // An empty size would divide by zero below.
    if (!parent || size.x <= 0 || size.y <= 0) return;
    const Vector2 room = parent->Size();
    // A 400 by 1000 node in a 500 by 800 parent gets min(1, 1.25, 0.8) = 0.8.
    const float scale = std::min({1.f, room.x / size.x, room.y / size.y});
    if (Self().LocalScale() != Vector2(scale)) Self().SetLocalScale(scale);
}

}  // namespace Code

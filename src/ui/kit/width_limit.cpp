/*
 * Fits the node to its parent's current width on each late update, writing only a changed value.
 */
#include "ui/kit/width_limit.h"

namespace Code {

void WidthLimit::LateUpdate() {
    const Handle<Node> parent = Self().Parent();
    if (!parent) return;
    const float width = std::min(parent->Width() - 2 * Inset, Widest);
    if (Self().Width() != width) Self().SetWidth(width);
}

}  // namespace Code

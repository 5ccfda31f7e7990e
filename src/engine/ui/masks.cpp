/*
 * Brackets the drawing of a node's children with a clip rectangle or with a mask drawn from its
 * image. What is opened before the children must be closed after them.
 */
#include "engine/ui/masks.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Engine {

void RectMask::BeforeChildren(DrawList& list) {
    list.SetTransform(Self().LocalToWorld());
    list.PushClip(Self().LocalRect());
}

void RectMask::AfterChildren(DrawList& list) {
    list.PopClip();
}

bool RectMask::LetsChildrenCatch(Vector2 point) const {
    return Self().LocalRect().Contains(point);
}

void Mask::BeforeChildren(DrawList& list) {
    list.BeginMask();
    if (const Handle<Image> shape = Self().Get<Image>()) shape->DrawShape(list, {1, 1, 1, 1});
    list.UseMask(Inverted);
}

void Mask::AfterChildren(DrawList& list) {
    list.EndMask();
}

bool Mask::LetsChildrenCatch(Vector2 point) const {
    // Tests the rectangle, not the image's opacity; inverted, points outside it pass.
    return Self().LocalRect().Contains(point) != Inverted;
}

}  // namespace Engine

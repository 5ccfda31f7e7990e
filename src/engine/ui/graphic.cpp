/*
 * Both answers depend on `RaycastTarget`: while it is off, no point is caught and no area
 * reported.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"

namespace Engine {

bool Graphic::Catches(Vector2 point) const {
    return RaycastTarget && Self().LocalRect().Contains(point);
}

std::optional<Rect> Graphic::CatchArea() const {
    return RaycastTarget ? std::optional(Self().LocalRect()) : std::nullopt;
}

}  // namespace Engine

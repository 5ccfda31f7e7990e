#include "engine/ui/graphic.h"

#include "engine/scene/node.h"

namespace Engine {

bool Graphic::Catches(Vector2 point) const {
    return RaycastTarget && Self().LocalRect().Contains(point);
}

}  // namespace Engine

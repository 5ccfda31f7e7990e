/*
 * Gives the node a sprite renderer when built and keeps its handle for others.
 */
#include "views/level/board/connector_view.h"

#include "engine/scene/template.h"
#include "engine/world/sprite_renderer.h"

namespace Code {

REGISTER_TEMPLATE(ConnectorView);

void ConnectorView::Build() {
    Renderer = Self().Add<SpriteRenderer>();
}

}  // namespace Code

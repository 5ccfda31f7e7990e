#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

/// The link between two cells of a long arrow.
class ConnectorView : public Behaviour {
public:
    void Build();

    Handle<SpriteRenderer> Renderer;
};

}  // namespace Code

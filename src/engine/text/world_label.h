#pragma once

#include "engine/render/drawable.h"
#include "engine/text/label.h"

namespace Engine {

/// A label among the world's sprites, centred on its node. It never shrinks, and its font size is in world units.
class WorldLabel : public Drawable {
public:
    /// Its text, colour and style.
    Handle<Engine::Label> Label();

    void Draw(DrawList& list) override;

private:
    Handle<Engine::Label> _label;
};

}  // namespace Engine

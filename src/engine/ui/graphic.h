#pragma once

#include "engine/ui/ui_behaviour.h"

namespace Engine {

/// Something coloured that a canvas draws in its node's rectangle.
class Graphic : public UiBehaviour {
public:
    Graphic() { MarkKind(PartKinds::Draws); }

    Engine::Color Color{1, 1, 1, 1};
    /// Whether touches stop here. A button needs no such graphic: it catches them on its own rectangle.
    bool RaycastTarget = false;

    bool Catches(Vector2 point) const override;
    std::optional<Rect> CatchArea() const override;
};

}  // namespace Engine

#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class DrawList;

enum class Axis { Horizontal, Vertical };

/// The index of that axis in a vector.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

/// A building block of the interface. The canvas above it asks it to draw and to say whether a touch lands on it.
/// Points are in the node's own space.
class UiBehaviour : public Behaviour {
public:
    UiBehaviour() { MarkAsUiPart(); }

    /// `alpha` is what the canvas groups above leave of it.
    virtual void Draw(DrawList&, float /*alpha*/) {}
    virtual void BeforeChildren(DrawList&) {}
    virtual void AfterChildren(DrawList&) {}

    virtual bool Catches(Vector2 /*point*/) const { return false; }
    virtual bool LetsChildrenCatch(Vector2 /*point*/) const { return true; }

    /// The length that its content asks for.
    virtual float Preferred(Axis) const { return 0; }
};

}  // namespace Engine

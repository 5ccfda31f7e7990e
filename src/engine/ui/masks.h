#pragma once

#include "engine/ui/ui_behaviour.h"

namespace Engine {

/// Keeps its node's children, and touches on them, inside the node's rectangle. It may be rotated.
class RectMask : public UiBehaviour {
public:
    RectMask() { MarkKind(PartKinds::Draws); }

    void BeforeChildren(DrawList& list) override;
    void AfterChildren(DrawList& list) override;
    bool LetsChildrenCatch(Vector2 point) const override;
};

/// Shows its node's children only where the node's image is opaque, or when inverted only where it is not.
/// The image itself is still drawn: disable it, or make its colour clear, to keep just its shape.
class Mask : public UiBehaviour {
public:
    Mask() { MarkKind(PartKinds::Draws); }

    bool Inverted = false;

    void BeforeChildren(DrawList& list) override;
    void AfterChildren(DrawList& list) override;
    bool LetsChildrenCatch(Vector2 point) const override;
};

}  // namespace Engine

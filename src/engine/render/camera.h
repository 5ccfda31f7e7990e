#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// An orthographic view of the world, centred on its node. Viewport points run from (0, 0) at the screen's bottom
/// left to (1, 1) at its top right.
class Camera : public Behaviour {
public:
    static constexpr Color DefaultBackground = Color::Hex(0xF1F4FC);

    /// The camera enabled last, which the world is drawn through. Without one, a world unit is a screen pixel.
    static Handle<Camera> Main();

    /// Half the visible height, in world units.
    float OrthographicSize = 5;
    Color BackgroundColor = DefaultBackground;

    float Aspect() const;
    Rect VisibleRect() const;
    Affine WorldToScreen() const;

    Vector2 WorldToScreenPoint(Vector2 point) const;
    Vector2 ScreenToWorldPoint(Vector2 point) const;
    Vector2 WorldToViewportPoint(Vector2 point) const;
    Vector2 ViewportToWorldPoint(Vector2 point) const;
    Vector2 ScreenToViewportPoint(Vector2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

/// A ribbon along the way that its node has come, narrowing and fading towards the tail. Sizes are in world units.
class TrailRenderer : public Drawable {
public:
    /// Stretched along the ribbon with its right edge at the head; without one the ribbon is plain.
    Engine::Sprite Sprite;
    Color StartColor{1, 1, 1, 1};
    Color EndColor{1, 1, 1, 0};
    float StartWidth = 1;
    float EndWidth = 0;
    float WidthMultiplier = 1;
    float Lifetime = 0.25f;
    bool Additive = false;

    void Clear() { _points.clear(); }

    void Draw(DrawList& list) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vector2 Position;
        float Age;
    };

    std::array<MeshVertex, 2> CrossSection(std::size_t index) const;

    std::vector<Point> _points;  // the tail first
};

}  // namespace Engine

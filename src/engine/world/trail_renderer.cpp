/*
 * Draws a ribbon along the way that the node came. Each late update ages the points, drops the
 * expired ones and adds the node's new place at the back, so they run from oldest to newest.
 * Drawing joins each pair of neighbours with a quad, whose shared cross sections leave no gap at
 * the bends.
 */
#include "engine/world/trail_renderer.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace Engine {

void TrailRenderer::Draw(DrawList& list) {
    // The points hold the node's past positions, so its present transform must not move them.
    list.SetTransform({});
    list.SetMaterial(Additive ? Material::Additive() : Material());
    for (std::size_t index = 1; index < _points.size(); ++index) {
        const auto [olderRight, olderLeft] = CrossSection(index - 1);
        const auto [newerRight, newerLeft] = CrossSection(index);
        list.AddQuad(Sprite ? Sprite.Texture().get() : nullptr, {olderRight, newerRight, newerLeft, olderLeft});
    }
}

void TrailRenderer::OnDisable() {
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Point& point : _points) point.Age += Time::DeltaTime();
    std::erase_if(_points, [this](const Point& point) { return point.Age >= Lifetime; });
    const Vector2 position = Self().Position();
    // A node at rest adds no point, so its trail runs out behind it.
    if (Lifetime > 0 && (_points.empty() || _points.back().Position != position)) _points.push_back({position, 0});
}

std::array<MeshVertex, 2> TrailRenderer::CrossSection(std::size_t index) const {
    const Point& point = _points[index];
    // The direction runs from the point before to the point after, which evens out a bend; at
    // either end the point itself stands in for the missing neighbour.
    const Vector2 along =
        _points[std::min(index + 1, _points.size() - 1)].Position - _points[index == 0 ? 0 : index - 1].Position;
    const float age = point.Age / Lifetime;
    const float halfWidth = std::lerp(StartWidth, EndWidth, age) * WidthMultiplier / 2;
    // A quarter turn anticlockwise: a way of {1, 0} has its left at {0, 1}.
    const Vector2 left = Normalized({-along.y, along.x}) * halfWidth;

    const Color color = Lerp(StartColor, EndColor, age);
    const UvRect uv = Sprite ? Sprite.Frame().Uv() : UvRect();
    // The newest end takes the sprite's right edge, and age moves it towards the left.
    const float u = std::lerp(uv.Right, uv.Left, age);
    return {MeshVertex{point.Position - left, {u, uv.Bottom}, color},
            MeshVertex{point.Position + left, {u, uv.Top}, color}};
}

}  // namespace Engine

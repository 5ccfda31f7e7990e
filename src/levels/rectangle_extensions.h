/*
 * Small helpers that build, move and test rectangles; the overlap and containment tests both rest
 * on IsInRectangle and so share its rule for edges.
 */
#pragma once

#include "engine/render/camera.h"
#include "foundation/prelude.h"

namespace Code::RectangleExtensions {

inline Rect RectCenterHalfDim(Vector2 center, Vector2 halfSize) {
    return Rect::Between(center - halfSize, center + halfSize);
}

inline Rect RectCenterDim(Vector2 center, Vector2 size) {
    return RectCenterHalfDim(center, size * 0.5f);
}

inline Rect AddRadiusTo(const Rect& rect, Vector2 radius) {
    // The radius is added on both sides, so the size grows by twice as much.
    return Rect::Between(rect.Min - radius, rect.Max() + radius);
}

inline Rect MoveCenter(const Rect& rect, Vector2 offset) {
    return {rect.Min + offset, rect.Size};
}

/// The left and bottom edges are inside; the right and top are not.
inline bool IsInRectangle(const Rect& rect, Vector2 point) {
    return point.x >= rect.Min.x && point.x < rect.Max().x && point.y >= rect.Min.y && point.y < rect.Max().y;
}

inline bool EntityOverlapsRectangle(Vector2 position, Vector2 size, const Rect& rect) {
    // Growing the rectangle by half the entity's size reduces the test to one point. Touching the
    // left or bottom edge counts as overlap, touching the right or top does not.
    return IsInRectangle(AddRadiusTo(rect, size * 0.5f), position);
}

inline bool RectInsideRectangle(const Rect& outer, const Rect& inner) {
    // An inner rectangle that reaches the outer's right or top edge is not inside, so a rectangle
    // does not contain itself.
    return IsInRectangle(outer, inner.Min) && IsInRectangle(outer, inner.Max());
}

/// What the camera sees, less those fractions of its height.
inline Rect GetScreenRect(const Camera& camera, float bottom, float top) {
    return Rect::Between(camera.ViewportToWorldPoint({0, bottom}), camera.ViewportToWorldPoint({1, 1 - top}));
}

}  // namespace Code::RectangleExtensions

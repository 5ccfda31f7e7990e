/*
 * Converts points between world, viewport (0 to 1 across the visible area) and screen pixels, all
 * based on the visible rectangle. It also keeps the enabled cameras in order, the last enabled
 * being the main one; when that is disabled, the one before it takes over.
 */
#include "engine/render/camera.h"

#include "engine/core/static.h"
#include "engine/render/screen.h"

namespace Engine {

namespace {

Static<std::vector<Handle<Camera>>> cameras;

}  // namespace

Handle<Camera> Camera::Main() {
    return cameras->empty() ? nullptr : cameras->back();
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Rect Camera::VisibleRect() const {
    // `OrthographicSize` is half the visible height. The lower bound keeps the height above zero,
    // as other methods divide by it.
    const float height = 2 * std::max(OrthographicSize, 0.001f);
    return Rect::Around(Self().Position(), {height * Aspect(), height});
}

Affine Camera::WorldToScreen() const {
    const Rect visible = VisibleRect();
    // One scale serves both axes because the visible width follows the screen's aspect. With size
    // 5 on a 200 by 100 screen, 20 by 10 units are visible at 10 pixels each.
    const float scale = Screen::Size().y / visible.Height();
    return {{scale, 0}, {0, scale}, -visible.Min * scale};
}

Vector2 Camera::WorldToScreenPoint(Vector2 point) const {
    return WorldToScreen().Point(point);
}

Vector2 Camera::ScreenToWorldPoint(Vector2 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector2 Camera::WorldToViewportPoint(Vector2 point) const {
    const Rect visible = VisibleRect();
    return (point - visible.Min) / visible.Size;
}

Vector2 Camera::ViewportToWorldPoint(Vector2 point) const {
    const Rect visible = VisibleRect();
    return visible.Min + point * visible.Size;
}

Vector2 Camera::ScreenToViewportPoint(Vector2 point) const {
    return point / Screen::Size();
}

void Camera::OnEnable() {
    cameras->emplace_back(this);
}

void Camera::OnDisable() {
    // Handles to cameras that no longer exist are dropped along the way.
    std::erase_if(*cameras, [this](const Handle<Camera>& camera) { return !camera || camera.Get() == this; });
}

}  // namespace Engine

#include "engine/ui/screen_space.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Engine::ScreenSpace {
namespace {

// The camera that shows the node, if any. A canvas drawn among the world's sprites follows the camera only once a
// frame, and the camera may have moved or zoomed since: it is fitted to it first, so that a node under it is found
// where it will show rather than where it showed last.
Handle<Camera> CameraFor(const Node& node) {
    const Handle<Canvas> canvas = Canvas::Above(node);
    if (!canvas) return Camera::Main();
    if (canvas->Mode() == RenderMode::Overlay) return nullptr;
    canvas->RootCanvas()->FitToScreen();
    return Camera::Main();
}

}  // namespace

Vector2 FromWorld(const Node& node, Vector2 worldPoint) {
    const Handle<Camera> camera = CameraFor(node);
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Vector2 ToWorld(const Node& node, Vector2 screenPoint) {
    const Handle<Camera> camera = CameraFor(node);
    return camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

Vector2 FromLocal(const Node& node, Vector2 localPoint) {
    const Handle<Camera> camera = CameraFor(node);
    const Vector2 worldPoint = node.TransformPoint(localPoint);
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Vector2 ToLocal(const Node& node, Vector2 screenPoint) {
    return node.InverseTransformPoint(ToWorld(node, screenPoint));
}

Vector2 CenterOf(const Node& node) {
    return FromLocal(node, node.LocalRect().Center());
}

Rect RectOf(const Node& node) {
    const Rect local = node.LocalRect();
    Vector2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vector2 corner :
         {local.Min, local.Max(), Vector2(local.Min.x, local.Max().y), Vector2(local.Max().x, local.Min.y)}) {
        const Vector2 point = FromLocal(node, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

bool Contains(const Node& node, Vector2 screenPoint) {
    return node.LocalRect().Contains(ToLocal(node, screenPoint));
}

}  // namespace Engine::ScreenSpace

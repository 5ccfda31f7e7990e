#include "engine/ui/screen_space.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Engine::ScreenSpace {
namespace {

Handle<Camera> CameraFor(const Node& node) {
    const Handle<Canvas> canvas = Canvas::Above(node);
    return canvas && canvas->Mode() == RenderMode::Overlay ? nullptr : Camera::Main();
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
    return FromWorld(node, node.TransformPoint(localPoint));
}

Vector2 ToLocal(const Node& node, Vector2 screenPoint) {
    return node.InverseTransformPoint(ToWorld(node, screenPoint));
}

Vector2 CenterOf(const Node& node) {
    return FromLocal(node, node.LocalRect().Center());
}

bool Contains(const Node& node, Vector2 screenPoint) {
    return node.LocalRect().Contains(ToLocal(node, screenPoint));
}

}  // namespace Engine::ScreenSpace

#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class Canvas;
}

/// Turns the frame's touches into pointer and drag events on the interface.
namespace Engine::EventSystem {

/// The frontmost node that catches a touch at a screen point, if any.
Handle<Node> Raycast(Vector2 screenPoint);
bool IsOverInterface(Vector2 screenPoint);
/// The node whose pointer handlers a press at a screen point would reach, if any.
Handle<Node> PressTargetAt(Vector2 screenPoint);
/// The same, for many points in a row while nothing changes: `canvases` is `Canvas::BackToFront()`, fitted to the
/// screen, as it was before the first of them.
Handle<Node> PressTargetAt(Vector2 screenPoint, std::span<Canvas* const> canvases);
/// Fits each canvas's root to the screen, which the camera may have moved.
void FitToScreen(std::span<Canvas* const> canvases);

/// The frame loop calls it before any behaviour updates.
void Update();

}  // namespace Engine::EventSystem

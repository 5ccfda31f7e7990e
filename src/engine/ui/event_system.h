#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

/// Turns the frame's touches into pointer and drag events on the interface.
namespace Engine::EventSystem {

/// The frontmost node that catches a touch at a screen point, if any.
Handle<Node> Raycast(Vector2 screenPoint);
bool IsOverInterface(Vector2 screenPoint);
/// The node whose pointer handlers a press at a screen point would reach, if any.
Handle<Node> PressTargetAt(Vector2 screenPoint);

/// The frame loop calls it before any behaviour updates.
void Update();

}  // namespace Engine::EventSystem

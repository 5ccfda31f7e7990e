#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

/// Conversions between the screen and a node's space that hold under every kind of canvas, and in the world. Under a
/// canvas that fills the camera's view they hold for the camera as it stands now, though the frame has not yet fitted
/// the canvas to it.
namespace Engine::ScreenSpace {

Vector2 FromWorld(const Node& node, Vector2 worldPoint);
Vector2 ToWorld(const Node& node, Vector2 screenPoint);
Vector2 FromLocal(const Node& node, Vector2 localPoint);
Vector2 ToLocal(const Node& node, Vector2 screenPoint);

/// Where the middle of a node's rectangle is on the screen.
Vector2 CenterOf(const Node& node);
/// The screen's upright rectangle around a node's rectangle.
Rect RectOf(const Node& node);
bool Contains(const Node& node, Vector2 screenPoint);

}  // namespace Engine::ScreenSpace

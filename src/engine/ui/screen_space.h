#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

/// Conversions between the screen and a node's space that hold under every kind of canvas, and in the world.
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

/// A canvas drawn before the camera is fitted to the camera once a frame. Once the camera has moved or zoomed within a
/// frame, this fits the canvas above the node to it again, so that the conversions find the node where it will show.
void FitToCamera(const Node& node);

}  // namespace Engine::ScreenSpace

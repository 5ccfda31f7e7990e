#pragma once

#include <span>

#include "engine/core/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame, in screen pixels. It is seen once as `Began` and, in a later frame, once as `Ended` or
/// `Canceled`, however quick the tap was.
struct Touch {
    int FingerId = 0;
    Vector2 Position;
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. The mouse is one finger.
namespace Input {

/// In the order the fingers came down.
std::span<const Touch> Touches();
int TouchCount();
/// Throws when there is no such touch.
Touch GetTouch(int index);
/// Where the mouse or the first finger was last seen.
Vector2 PointerPosition();
/// Wheel steps of this frame; positive is away from the player, which zooms in.
float WheelDelta();
bool BackPressed();

/// The window and the driver report what happens; it shows from the next `BeginFrame` on.
void ReportFingerDown(int fingerId, Vector2 position);
void ReportFingerMove(int fingerId, Vector2 position);
void ReportFingerUp(int fingerId, Vector2 position);
void ReportFingersLost();
void ReportWheel(Vector2 position, float steps);
void ReportBack();
void BeginFrame();

}  // namespace Input

}  // namespace Engine

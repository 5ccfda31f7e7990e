/*
 * Moves a content node by drag, wheel or normalized position, and lets it coast or spring back
 * once a finger lets go. The pointer callbacks set the position during a drag, while `LateUpdate`
 * measures the velocity that `Coast` then spends. All of them take their limits from `RangeAlong`,
 * as anchored positions of the content.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"

namespace Engine {
namespace {

constexpr float VelocityLeftAfterASecond = 0.135f;
constexpr float RestingSpeed = 1;
constexpr float SpringRate = 20;
constexpr float VelocityTracking = 20;
constexpr float RubberStiffness = 0.55f;
constexpr float WheelStep = 220;

// How far the content follows a finger that pulls it past its end.
float Stretched(float excess, float viewLength) {
    // Nearly follows small pulls at about half their length, and never reaches the view's length.
    // In a view of 400, a pull of 100 moves the content by about 48.
    return std::copysign(viewLength * (1 - 1 / (std::abs(excess) * RubberStiffness / viewLength + 1)), excess);
}

}  // namespace

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalized(1, position);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return Normalized(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalized(0, position);
}

void ScrollRect::ScrollByWheel(float steps) {
    if (!Content || _dragging) return;
    const Range range = RangeAlong(1);
    const Vector2 position = Content->AnchoredPosition();
    // Positive steps go towards the top. The wheel stops at the ends even when they are elastic.
    Content->SetAnchoredPosition({position.x, std::clamp(position.y - steps * WheelStep, range.Min, range.Max)});
    StopMovement();
    OnWheeled.Raise(steps);
}

bool ScrollRect::Catches(Vector2 point) const {
    return Self().LocalRect().Contains(point);
}

std::optional<Rect> ScrollRect::CatchArea() const {
    return Self().LocalRect();
}

bool ScrollRect::WantsDrag(const PointerEvent& pointer) const {
    const Vector2 travel = pointer.Position - pointer.PressPosition;
    // The larger part of the travel since the press picks the axis, and a tie counts as vertical.
    // A drag along an axis that doesn't scroll is left for another handler.
    return Content && Scrolls(std::abs(travel.x) > std::abs(travel.y) ? 0 : 1);
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) {
    _held = true;
    StopMovement();
    OnPressed.Raise();
}

void ScrollRect::OnPressEnded(const PointerEvent&) {
    // The flag pairs the events: a press that `OnDisable` has already cleared raises no release.
    if (std::exchange(_held, false)) OnReleased.Raise();
}

void ScrollRect::OnBeginDrag(const PointerEvent& pointer) {
    if (!Content) return;
    _dragging = true;
    // Starts from where the finger was before this event, so the first `OnDrag` includes the
    // movement that began the drag.
    _dragOrigin = ScreenSpace::ToLocal(Self(), pointer.Position - pointer.Delta);
    _contentOrigin = _lastPosition = Content->AnchoredPosition();
    OnDragStarted.Raise();
}

void ScrollRect::OnDrag(const PointerEvent& pointer) {
    if (!_dragging || !Content) return;
    // Measured from the start of the drag rather than added up step by step, so content held back
    // at an end meets the finger again at the same spot.
    const Vector2 wanted = _contentOrigin + ScreenSpace::ToLocal(Self(), pointer.Position) - _dragOrigin;
    Vector2 position = Content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const Range range = RangeAlong(axis);
        position[axis] = std::clamp(wanted[axis], range.Min, range.Max);
        const float viewLength = std::max(1.f, Self().Size()[axis]);
        // The position is already clamped, so the difference is just the part past the end, and 0
        // within the range.
        if (Elastic) position[axis] += Stretched(wanted[axis] - position[axis], viewLength);
    }
    Content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    if (std::exchange(_dragging, false)) OnDragEnded.Raise();
}

void ScrollRect::LateUpdate() {
    const Handle<Canvas> canvas = _canvas.Of(Self());
    const float seconds = Time::UnscaledDeltaTime();
    if (!Content || !canvas || !canvas->IsShown()) return StopMovement();
    // Without time passing, the velocity below would be divided by 0.
    if (seconds <= 0) return;

    Vector2 position = Content->AnchoredPosition();
    if (_dragging) {
        // Smooths the measured speed: a frame of 0.02 seconds closes 0.4 of the gap. The cap keeps
        // a long frame from overshooting.
        Velocity += ((position - _lastPosition) / seconds - Velocity) * std::min(1.f, seconds * VelocityTracking);
    } else {
        for (const int axis : {0, 1}) {
            if (Scrolls(axis)) position[axis] = Coast(axis, position[axis], seconds);
        }
        if (position != Content->AnchoredPosition()) Content->SetAnchoredPosition(position);
    }
    // Compares with the last frame, so moves made by the wheel, a setter or other code are
    // reported too, once a frame.
    if (std::exchange(_lastPosition, position) != position) OnValueChanged.Raise();
}

void ScrollRect::OnDisable() {
    _dragging = _held = false;
    StopMovement();
}

float ScrollRect::Coast(int axis, float position, float seconds) {
    const Range range = RangeAlong(axis);
    const float end = std::clamp(position, range.Min, range.Max);
    float& velocity = Velocity[axis];
    if (const float excess = position - end; excess != 0) {
        // Inelastic content snaps to its end at once; elastic content does so when it is near and
        // slow enough.
        if (!Elastic || (std::abs(excess) < 0.5f && std::abs(velocity) < SpringRate)) {
            velocity = 0;
            return end;
        }
        // A critically damped spring.
        const float decay = std::exp(-SpringRate * seconds);
        // Solved exactly rather than stepped, so long frames stay stable. From rest at an excess
        // of 100, 0.05 seconds leave about 74 and a velocity of about -736.
        const float pull = (velocity + SpringRate * excess) * seconds;
        velocity = (velocity - SpringRate * pull) * decay;
        return end + (excess + pull) * decay;
    }
    // The power makes the slowdown independent of the frame rate.
    velocity *= std::pow(VelocityLeftAfterASecond, seconds);
    if (!Inertia || std::abs(velocity) < RestingSpeed) velocity = 0;
    position += velocity * seconds;
    return Elastic ? position : std::clamp(position, range.Min, range.Max);
}

// With no shift, a view from -400 to 0 and content from -1000 to 0 give a range of 0 to 600: the
// tops meet at 0 and the bottoms at 600.
ScrollRect::Range ScrollRect::RangeAlong(int axis) const {
    const Rect view = Self().LocalRect(), content = Content->LocalRect();
    // Content needn't be a direct child; otherwise its position is brought into this node's space.
    const Vector2 origin = Content->Parent().Get() == &Self() ? Content->LocalPosition()
                                                              : Self().InverseTransformPoint(Content->Position());
    const float shift = Content->AnchoredPosition()[axis] - origin[axis];
    const float lowEdgesMeet = view.Min[axis] - content.Min[axis] + shift;
    const float highEdgesMeet = view.Max()[axis] - content.Max()[axis] + shift;
    if (highEdgesMeet <= lowEdgesMeet) return {highEdgesMeet, lowEdgesMeet};
    // Content shorter than the view rests where its pivot says.
    const float rest = std::lerp(lowEdgesMeet, highEdgesMeet, Content->Pivot()[axis]);
    return {rest, rest};
}

float ScrollRect::Normalized(int axis) const {
    const Range range = RangeAlong(axis);
    // With nothing to scroll, answers left (0) or top (1) instead of dividing by 0.
    if (range.Max == range.Min) return static_cast<float>(axis);
    return (range.Max - Content->AnchoredPosition()[axis]) / (range.Max - range.Min);
}

// Needs `Content` to be set, and doesn't limit the position to between 0 and 1.
void ScrollRect::SetNormalized(int axis, float position) {
    const Range range = RangeAlong(axis);
    Vector2 anchored = Content->AnchoredPosition();
    anchored[axis] = std::lerp(range.Max, range.Min, position);
    Content->SetAnchoredPosition(anchored);
    Velocity[axis] = 0;
}

}  // namespace Engine

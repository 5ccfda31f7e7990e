/*
 * Works out where a button catches touches, and raises OnClick only when the button was
 * interactable both as the press began and as it ended.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas_walk.h"

namespace Engine {

bool Button::IsInteractable() const {
    return Interactable && Enabled() && Self().ActiveInHierarchy() &&
           CanvasWalk::GroupsAllow(Self(), &CanvasGroup::Interactable);
}

bool Button::Catches(Vector2 point) const {
    const Rect rect = Self().LocalRect();
    const Vector2 half = glm::max(rect.Size, Vector2(MinTouchSize)) * 0.5f;
    const Vector2 offset = glm::abs(point - rect.Center());
    if (offset.x > half.x || offset.y > half.y) return false;
    const float radius = std::min({CornerRadius, half.x, half.y});
    // With half (50, 20) and radius 20, an offset of (45, 15) lies (15, 15) into the corner, about
    // 21.2 from its centre, and misses.
    const Vector2 intoCorner = offset - (half - radius);
    return intoCorner.x <= 0 || intoCorner.y <= 0 || glm::length(intoCorner) <= radius;
}

std::optional<Rect> Button::CatchArea() const {
    const Rect rect = Self().LocalRect();
    return Rect::Around(rect.Center(), glm::max(rect.Size, Vector2(MinTouchSize)));
}

void Button::OnPointerDown(const PointerEvent&) {
    _pressBeganInteractable = IsInteractable();
}

void Button::OnPointerClick(const PointerEvent&) {
    const bool clicks = PressClicks();
    // Cleared before the handlers run, so one press cannot count for a second click.
    _pressBeganInteractable = false;
    if (clicks) OnClick.Raise();
}

}  // namespace Engine

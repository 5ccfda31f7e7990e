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
    const Vector2 offset = point - rect.Center();
    return 2 * std::abs(offset.x) <= std::max(rect.Width(), MinTouchSize) &&
           2 * std::abs(offset.y) <= std::max(rect.Height(), MinTouchSize);
}

void Button::OnPointerDown(const PointerEvent&) {
    _pressBeganInteractable = IsInteractable();
}

void Button::OnPointerClick(const PointerEvent&) {
    const bool clicks = PressClicks();
    _pressBeganInteractable = false;
    if (clicks) OnClick.Raise();
}

}  // namespace Engine

#pragma once

#include "engine/core/math.h"

namespace Engine {

/// One finger on the interface, in screen pixels.
struct PointerEvent {
    int FingerId = 0;
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;
};

/// A behaviour that also derives from this hears of presses on its node, and of those below it that nothing nearer
/// handles. A press that turns into a drag gets its `OnPointerUp` then, and no click.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// The same for drags. A drag goes to the nearest handler that wants it, so that lists can lie inside lists.
class DragHandler {
public:
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    /// A finger came down that may yet drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    /// That finger has lifted, whether it dragged or not.
    virtual void OnPressEnded(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace Engine

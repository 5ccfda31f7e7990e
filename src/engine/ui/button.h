#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

/// Makes its node's rectangle, and the graphics below it that catch touches, clickable. It has no look of its own.
/// One that is not interactable still keeps touches from what lies behind it.
class Button : public UiBehaviour, public PointerHandler {
public:
    Event<> OnClick;
    bool Interactable = true;
    /// A smaller button catches touches on a square of this size around its centre.
    float MinTouchSize = 0;
    /// A rounded button catches touches on its face alone: what lies behind its cut corners gets them.
    float CornerRadius = 0;
    /// A press on it that turns into a drag is no tap: the drag goes to what lies under the button, as under a plate
    /// that passes over a list.
    bool PassesDragsUnder = false;

    /// Also asks the canvas groups above.
    bool IsInteractable() const;

    bool Catches(Vector2 point) const override;
    std::optional<Rect> CatchArea() const override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    /// Whether the press now ending clicks the button.
    bool PressClicks() const { return _pressBeganInteractable && IsInteractable(); }

private:
    /// A press that began while the button could not be pressed does not click it when it ends, even if the button can
    /// be pressed by then: the finger was meant for something else.
    bool _pressBeganInteractable = false;
};

}  // namespace Engine

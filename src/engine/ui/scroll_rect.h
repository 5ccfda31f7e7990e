#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

/// Lets the player drag `Content` through its node's rectangle, with inertia and elastic ends. Disabled, it leaves the
/// content where it is. Clipping is a `RectMask`'s job.
class ScrollRect : public UiBehaviour, public DragHandler {
public:
    ScrollRect() { PauseWhileHidden(); }

    Handle<Node> Content;
    bool Horizontal = false;
    bool Vertical = true;
    bool Elastic = true;
    bool Inertia = true;
    /// Of the content's anchored position, in units a second.
    Vector2 Velocity{0, 0};

    Event<> OnDragStarted;
    Event<> OnDragEnded;
    /// A finger came down on it, or on something inside, and lifted again, whether it dragged or not.
    Event<> OnPressed;
    Event<> OnReleased;
    /// The content has moved, by whatever means.
    Event<> OnValueChanged;
    /// The wheel has moved the content, by so many steps.
    Event<float> OnWheeled;

    bool IsDragging() const { return _dragging; }
    /// A finger is on it, whether it drags or only presses something inside.
    bool IsHeld() const { return _held; }
    void StopMovement() { Velocity = {0, 0}; }

    /// 1 at the top and 0 at the bottom.
    void SetVerticalNormalizedPosition(float position);
    /// 0 at the left and 1 at the right.
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);

    /// Moves the content by some wheel steps, within its ends.
    void ScrollByWheel(float steps);

    bool Catches(Vector2 point) const override;
    std::optional<Rect> CatchArea() const override;
    bool WantsDrag(const PointerEvent& pointer) const override;
    void OnPotentialDrag(const PointerEvent& pointer) override;
    void OnPressEnded(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    /// A hidden list comes back at rest.
    void OnHidden() override { StopMovement(); }

private:
    /// The anchored positions between which the content covers the view.
    struct Range {
        float Min, Max;
    };

    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    Range RangeAlong(int axis) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float position);
    float Coast(int axis, float position, float seconds);

    CanvasAbove _canvas;
    bool _dragging = false;
    bool _held = false;
    Vector2 _dragOrigin{0, 0};
    Vector2 _contentOrigin{0, 0};
    Vector2 _lastPosition{0, 0};
};

}  // namespace Engine

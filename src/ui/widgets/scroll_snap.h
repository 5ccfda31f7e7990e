#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

namespace Code {

/// Brings the scroll area on its node to rest on one of its items after a drag. An item's leading edge then lies
/// `SnapOffset` inside the area. A finger that comes down while it settles holds it where it is, so that nothing
/// slides away under a tap, and it settles once the finger lifts.
class ScrollSnap : public UiBehaviour {
public:
    ScrollSnap() { PauseWhileHidden(); }

    /// A drag this fast and this long moves on by an item even if it ends nearer the one it began on.
    float VelocityThreshold = 800;
    float MinSwipeDistance = 80;
    float SnapDuration = 0.25f;
    float SnapOffset = 32;
    /// A long list's rows rather than a carousel's pages: a flick coasts on as far as the list's inertia carries it,
    /// and the list comes to rest on the nearest item once it has slowed below `SettleSpeed`, in units a second (or,
    /// with a `Step`, on the next item on, past a place that is no item).
    bool Coasts = false;
    float SettleSpeed = 400;
    /// The spacing of the places such a list could rest at, where some of them are no items: a drag that ends past
    /// half of it moves on to the next item its way rather than back to where it began. None when 0.
    float Step = 0;

    bool IsHorizontal() const;
    /// Takes the content's children as the items. Call it after changing them.
    void RefreshViews();
    /// Takes these of the content's children as the items, for a list where some share a page with the one before:
    /// the list never comes to rest with such a child at its front, which would cut the one it goes with.
    void SetViews(List<Handle<Node>> items);
    /// Brings the content to rest on the item nearest to where it stands, as after a drag that went nowhere.
    void SnapToClosest();

private:
    void Awake() override;
    void LateUpdate() override;
    /// Its list comes back at rest, on an item.
    void OnHidden() override;
    void BeginDrag();
    /// A long list moves on by whole items, in the wheel's way, however far a step of it goes.
    void Wheeled(float steps);
    void EndDrag();
    void Hold();
    void Release();
    /// Forgets the items that are gone, hidden or moved out of the content; false when none is left.
    bool HasViews();
    void SnapTo(int item);

    int AxisIndex() const { return IsHorizontal() ? 0 : 1; }
    float Position() const;
    float SnapPosition(const Node& item) const;
    int ClosestItem(float position) const;
    int TargetItem() const;
    /// Where a long list comes to rest once it has slowed.
    int SettleItem() const;

    ScrollRect& Scroll() const;

    List<Handle<Node>> _snapViews;
    float _dragStartPosition = 0;
    Tween _snap;
    /// A finger stopped the settling on its way.
    bool _isSnapHeld = false;
    /// A flick let go of coasts on before it settles.
    bool _isCoasting = false;
};

}  // namespace Code

/*
 * Carries a scroll area from the end of a drag to rest on an item. `EndDrag` picks the item at
 * once or, with `Coasts`, leaves the list running until `LateUpdate` finds it slow enough to pick
 * one. `SnapTo` then tweens the content there, and a press on the way stops it until the finger
 * lifts. `BeginDrag` stores where the content stood, which `TargetItem` and `SettleItem` later
 * measure the travel from.
 */
#include "ui/widgets/scroll_snap.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/ui/scroll_rect.h"

namespace Code {

bool ScrollSnap::IsHorizontal() const {
    return Scroll().Horizontal;
}

void ScrollSnap::RefreshViews() {
    _snapViews.Clear();
    for (Node* child : Scroll().Content->Children()) {
        if (child->ActiveSelf()) _snapViews.Add(child);
    }
}

void ScrollSnap::SetViews(List<Handle<Node>> items) {
    _snapViews = std::move(items);
}

void ScrollSnap::Awake() {
    Scroll().OnDragStarted.Connect(this, &ScrollSnap::BeginDrag);
    Scroll().OnDragEnded.Connect(this, &ScrollSnap::EndDrag);
    Scroll().OnPressed.Connect(this, &ScrollSnap::Hold);
    Scroll().OnReleased.Connect(this, &ScrollSnap::Release);
    Scroll().OnWheeled.Connect(this, &ScrollSnap::Wheeled);
    RefreshViews();
}

void ScrollSnap::LateUpdate() {
    if (!_isCoasting || Scroll().IsDragging()) return;
    if (std::abs(Scroll().Velocity[AxisIndex()]) >= SettleSpeed) return;
    _isCoasting = false;
    if (HasViews()) SnapTo(SettleItem());
}

void ScrollSnap::OnHidden() {
    if (std::exchange(_isCoasting, false)) SnapToClosest();
}

void ScrollSnap::BeginDrag() {
    _snap.Kill();
    _isCoasting = false;
    _dragStartPosition = Position();
}

void ScrollSnap::Wheeled(float steps) {
    if (!Coasts || steps == 0 || !HasViews()) return;
    const float position = Position();
    int target = ClosestItem(position);
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < _snapViews.Count(); ++i) {
        // The sign makes places in the wheel's way positive. From -130 with `steps` below 0, an
        // item at -200 is 70 ahead, while one at -100 gives -30 and is passed over.
        const float ahead = (SnapPosition(*_snapViews[i]) - position) * (steps > 0 ? 1.f : -1.f);
        if (ahead >= -0.5f && ahead < nearest) {
            nearest = ahead;
            target = i;
        }
    }
    _isCoasting = false;
    SnapTo(target);
}

void ScrollSnap::EndDrag() {
    if (Coasts) {
        _isCoasting = true;
        return;
    }
    if (HasViews()) SnapTo(TargetItem());
}

void ScrollSnap::Hold() {
    // A press on a list at rest stops nothing, so it leaves no hold for `Release` to settle.
    if (!_snap.IsActive() && !std::exchange(_isCoasting, false)) return;
    _snap.Kill();
    _isSnapHeld = true;
}

/// A drag that ended has settling of its own under way by now.
void ScrollSnap::Release() {
    if (std::exchange(_isSnapHeld, false) && !_snap.IsActive()) SnapToClosest();
}

void ScrollSnap::SnapToClosest() {
    if (HasViews()) SnapTo(ClosestItem(Position()));
}

bool ScrollSnap::HasViews() {
    const Handle<Node> content = Scroll().Content;
    // Pruning has to come before an index is chosen: `SnapPosition` is given the items unchecked,
    // and removing one shifts the indices after it.
    _snapViews.RemoveAll(
        [&](const Handle<Node>& item) { return !item || !item->ActiveSelf() || item->Parent() != content; });
    return !_snapViews.IsEmpty();
}

void ScrollSnap::SnapTo(int item) {
    Vector2 target = Scroll().Content->AnchoredPosition();
    // Undoes the sign flip of `Position`: on a vertical list, the place -300 is an anchored y of
    // 300.
    target[AxisIndex()] = SnapPosition(*_snapViews[item]) * (IsHorizontal() ? 1.f : -1.f);
    Scroll().StopMovement();
    _snap.Kill();
    // The list keeps no speed of its own while it settles, as its spring would give it past an end, so that it does
    // not coast on from where it came to rest.
    const Handle<ScrollRect> scroll = Self().Get<ScrollRect>();
    _snap = Tweens::AnchorMove(Scroll().Content, target, SnapDuration).SetEase(Ease::OutCubic).OnUpdate(this, [scroll] {
        if (scroll) scroll->StopMovement();
    });
}

/// Along either axis, positions run from 0 at the first item down to minus the scrollable length.
float ScrollSnap::Position() const {
    const Vector2 position = Scroll().Content->AnchoredPosition();
    return IsHorizontal() ? position.x : -position.y;
}

float ScrollSnap::SnapPosition(const Node& item) const {
    const float inset = IsHorizontal() ? item.OffsetMin().x : -item.OffsetMax().y;
    const float scrollable = (Scroll().Content->Size() - Self().Size())[AxisIndex()];
    // With an offset of 32 and 900 to scroll, an inset of 500 gives -468. An inset of 0 gives 32,
    // held to 0, and one of 1200 gives -1168, held to -900, so several items near the end can
    // share one place.
    return Clamp(SnapOffset - inset, -std::max(scrollable, 0.f), 0);
}

int ScrollSnap::ClosestItem(float position) const {
    const auto distance = [&](const Handle<Node>& item) { return std::abs(SnapPosition(*item) - position); };
    return static_cast<int>(std::ranges::min_element(_snapViews, {}, distance) - _snapViews.begin());
}

int ScrollSnap::TargetItem() const {
    const float travel = Position() - _dragStartPosition;
    const int closest = ClosestItem(Position());
    const bool isSwipe =
        std::abs(travel) >= MinSwipeDistance && std::abs(Scroll().Velocity[AxisIndex()]) >= VelocityThreshold;
    // With items at 0 and -500, a fast drag from 0 to -100 is still closest to the first, so it
    // moves on to the second. A swipe that already reached another item stays there.
    if (!isSwipe || closest != ClosestItem(_dragStartPosition)) return closest;
    return Clamp(closest + (travel < 0 ? 1 : -1), 0, _snapViews.Count() - 1);
}

// Past half a step, the nearest item can lie back behind where the drag began only where the places ahead are no
// items: the list then goes on to the first item ahead.
int ScrollSnap::SettleItem() const {
    const float position = Position(), travel = position - _dragStartPosition;
    const int closest = ClosestItem(position);
    if (Step <= 0 || std::abs(travel) < Step / 2) return closest;
    const float way = travel < 0 ? -1.f : 1.f;
    // With a `Step` of 100 and items at 0 and -300, a drag from 0 that stops at -60 is closest to
    // 0, which is no way forward, so the search below takes -300, 240 ahead.
    if ((SnapPosition(*_snapViews[closest]) - _dragStartPosition) * way > 0.5f) return closest;
    int target = closest;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < _snapViews.Count(); ++i) {
        const float ahead = (SnapPosition(*_snapViews[i]) - position) * way;
        if (ahead >= -0.5f && ahead < nearest) {
            nearest = ahead;
            target = i;
        }
    }
    return target;
}

ScrollRect& ScrollSnap::Scroll() const {
    return *Self().Get<ScrollRect>();
}

}  // namespace Code

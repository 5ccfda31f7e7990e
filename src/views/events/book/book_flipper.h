#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// The lifted corner of a page travels along a parabola across the book, and the fold follows it: a clipping plane
/// along the fold keeps the old page on the spine's side, and the back of the turning page lies over it. Points are
/// in the local space of `BookPanel`, whose middle is the spine.
class BookFlipper : public Behaviour {
public:
    /// The open book; both pages, the spine in the middle.
    Handle<Node> BookPanel;
    /// A `RectMask` that follows the fold.
    Handle<Node> ClippingPlane;
    Handle<Node> Shadow;
    /// The back of the turning page.
    Handle<Node> RightRect;
    /// The layer under it.
    Handle<Node> RightNext;
    float PageFlipTime = 1;
    int AnimationFramesCount = 40;

    /// On every step of a turn.
    Event<> OnFlipping;
    /// The turn has ended.
    Event<> OnFlip;

    Vector2 EndBottomLeft() const { return _ebl; }
    Vector2 EndBottomRight() const { return _ebr; }
    float Height() const { return _height; }

    /// Takes the points and radii from the book's size.
    void MeasureBook();
    void FlipRightPage();
    void FlipLeftPage();
    /// The follow point at a step of a turn.
    Vector2 FollowPoint(int step, bool rightToLeft) const;
    /// The page's corner for a follow point: never beyond the reach of the spine's bottom and top.
    Vector2 GetCornerPosition(Vector2 followLocation) const;
    /// The fold's angle in degrees, and where it meets the bottom edge.
    float GetFoldAngle(Vector2 corner, Vector2 bookCorner, Vector2& t1) const;
    /// Keeps the fold point on the corner's side of the spine.
    float ClampFoldX(float t1, Vector2 corner, Vector2 spineBottom) const;
    void PlaceLayers(Vector2 followLocation);
    /// Stops a turn where it stands and lays the layers to rest, without announcing an end: a window put away in the
    /// middle of a turn shows no half-turned page when it is next opened.
    void Cleanup();
    bool IsTurning() const { return static_cast<bool>(_sequence); }

private:
    void Flip(bool rightToLeft);
    void BeginCurlAt(Vector2 point);
    Vector2 World(Vector2 local) const { return BookPanel->TransformPoint(local); }
    void End();
    void Rest();

    Vector2 _sb, _st, _ebr, _ebl;
    float _radius1 = 0, _radius2 = 0, _height = 0;
    Vector2 _follow{0, 0};
    Vector2 _corner{0, 0};
    Tween _sequence;
};

}  // namespace Code

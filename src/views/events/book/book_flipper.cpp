/*
 * Plays a page turn as a run of timed steps. Flip measures the book if that is still to be done,
 * then queues a callback per step: FollowPoint gives the point, GetCornerPosition limits it,
 * GetFoldAngle finds the fold, and PlaceLayers moves the plane, the page's back and the shadow to
 * match. End and Cleanup both put the layers to rest, but End also raises OnFlip. The measures are
 * kept between turns, so a book that changes size needs MeasureBook again.
 */
#include "views/events/book/book_flipper.h"

#include <cmath>

namespace Code {
namespace {

constexpr float DegreesPerRadian = 57.29578f;

float AngleOf(Vector2 v) {
    return std::atan2(v.y, v.x);
}

}  // namespace

void BookFlipper::MeasureBook() {
    const Vector2 size = BookPanel->Size();
    const float w = size.x, h = size.y;
    _height = h;
    _sb = {0, -h / 2};
    _st = {0, h / 2};
    _ebr = {w / 2, -h / 2};
    _ebl = {-w / 2, -h / 2};
    _radius1 = w / 2;
    // The reach from the spine's top to a bottom corner: 500 for a book of 600 by 400, whose
    // _radius1 is 300.
    _radius2 = std::sqrt(w / 2 * (w / 2) + h * h);

    ClippingPlane->SetSize({w + h, 3 * h});
    const float shadowLength = w / 4 + _radius2;
    Shadow->SetSize({w / 2, shadowLength});
    Shadow->SetPivot({1, (w / 4) / shadowLength});
}

// For a book of 600 by 400 and 40 steps, a turn from the right starts at (270, -180), passes (0,
// 0) at step 20 and is last placed at step 39, at x = -256.5. The frame count must be above 0, as
// it is a divisor here and in Flip.
Vector2 BookFlipper::FollowPoint(int step, bool rightToLeft) const {
    const float xc = (_ebr.x + _ebl.x) / 2;
    const float xl = (_ebr.x - _ebl.x) / 2 * 0.9f;
    const float h = std::abs(_ebr.y) * 0.9f;
    const float dx = 2 * xl / static_cast<float>(AnimationFramesCount);
    const float x = rightToLeft ? xc + xl - dx * static_cast<float>(step) : -(xc + xl) + dx * static_cast<float>(step);
    return {x, -h / (xl * xl) * (x - xc) * (x - xc)};
}

Vector2 BookFlipper::GetCornerPosition(Vector2 followLocation) const {
    Vector2 corner = followLocation;
    if (Distance(followLocation, _sb) >= _radius1) {
        const float alpha = AngleOf(followLocation - _sb);
        corner = _sb + _radius1 * Vector2{std::cos(alpha), std::sin(alpha)};
    }
    // Works on the first limit's result, not on the follow point: with the same book, (400, 0) has
    // by now become about (268, -66).
    if (Distance(corner, _st) > _radius2) {
        const float beta = AngleOf(corner - _st);
        corner = _st + _radius2 * Vector2{std::cos(beta), std::sin(beta)};
    }
    return corner;
}

float BookFlipper::ClampFoldX(float t1, Vector2 corner, Vector2 spineBottom) const {
    const float spine = spineBottom.x;
    if ((t1 < spine && spine < corner.x) || (corner.x < spine && spine < t1)) return spine;
    return t1;
}

float BookFlipper::GetFoldAngle(Vector2 corner, Vector2 bookCorner, Vector2& t1) const {
    const Vector2 m = (corner + bookCorner) / 2.f;
    const float theta = std::atan2(bookCorner.y - m.y, bookCorner.x - m.x);
    // The fold is the perpendicular bisector between the lifted corner and its place in the book;
    // this is where it crosses the bottom edge. A corner at (0, 0) and a book corner at (300,
    // -200) give x = 150 - 66.7 = 83.3.
    const float x = m.x - (bookCorner.y - m.y) * std::tan(theta);
    t1 = {ClampFoldX(x, bookCorner, _sb), _sb.y};
    return std::atan2(t1.y - m.y, t1.x - m.x) * DegreesPerRadian;
}

void BookFlipper::PlaceLayers(Vector2 followLocation) {
    _follow = followLocation;
    Shadow->SetParent(ClippingPlane, Keep::World);
    Shadow->SetLocalPosition({0, 0}).SetLocalRotation(0);
    RightRect->SetParent(ClippingPlane, Keep::World);
    if (RightNext->Parent() != BookPanel) RightNext->SetParent(BookPanel, Keep::World);

    _corner = GetCornerPosition(followLocation);
    Vector2 t1;
    const float angle = GetFoldAngle(_corner, _ebr, t1);
    ClippingPlane->SetPivot({1, 0.35f});
    float a = angle > -90 ? angle + 180 : angle;
    a += 90;
    ClippingPlane->SetLocalRotation(a);
    ClippingPlane->SetPosition(World(t1));

    RightRect->SetPosition(World(_corner));
    // The page's back is a child of the plane by now, so the plane's own turn is taken off its
    // angle.
    RightRect->SetLocalRotation(std::atan2(t1.y - _corner.y, t1.x - _corner.x) * DegreesPerRadian - a);
    // Handed over last: until here the shadow has to move with the plane, to lie along the fold.
    Shadow->SetParent(RightRect, Keep::World);
}

void BookFlipper::BeginCurlAt(Vector2 point) {
    _follow = point;
    ClippingPlane->SetPivot({1, 0.35f});
    RightRect->SetActive(true);
    RightRect->SetPosition(RightNext->Position());
    RightRect->SetRotation(0);
    Shadow->SetActive(true);
    PlaceLayers(point);
}

void BookFlipper::FlipRightPage() {
    Flip(true);
}

void BookFlipper::FlipLeftPage() {
    Flip(false);
}

void BookFlipper::Flip(bool rightToLeft) {
    if (_radius1 <= 0) MeasureBook();
    ClippingPlane->SetActive(true);
    _sequence.Kill();
    const float step = PageFlipTime / static_cast<float>(AnimationFramesCount);
    BeginCurlAt(FollowPoint(0, rightToLeft));
    _sequence = Tweens::Sequence(this);
    for (int k = 0; k < AnimationFramesCount; ++k) {
        _sequence.AppendCallback([this, k, rightToLeft] {
            PlaceLayers(FollowPoint(k, rightToLeft));
            OnFlipping.Raise();
        });
        _sequence.AppendInterval(step);
    }
    _sequence.OnComplete(this, &BookFlipper::End);
}

void BookFlipper::End() {
    // The layers rest before the event is raised; the other way round, a turn begun by a handler
    // would be hidden at once.
    Rest();
    OnFlip.Raise();
}

void BookFlipper::Cleanup() {
    _sequence.Kill();
    Rest();
}

void BookFlipper::Rest() {
    RightRect->SetActive(false);
    RightRect->SetParent(BookPanel, Keep::World);
    if (RightNext->Parent() != BookPanel) RightNext->SetParent(BookPanel, Keep::World);
    Shadow->SetActive(false);
    ClippingPlane->SetActive(false);
}

}  // namespace Code

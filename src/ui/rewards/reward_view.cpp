#include "ui/rewards/reward_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/screen_space.h"
#include "foundation/pools/object_pool.h"

namespace Code {

namespace {

/// A reward grows or shrinks to its flight's scale in this many seconds, and a bowed way is drawn through this many
/// points on each of its two halves.
constexpr float ScaleSeconds = 0.3f;
constexpr int CurvePointsPerLeg = 10;

Vector2 CatmullRom(Vector2 before, Vector2 from, Vector2 to, Vector2 after, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * from + (to - before) * t + (2.0f * before - 5.0f * from + 4.0f * to - after) * t2 +
                   (3.0f * from - before - 3.0f * to + after) * t3);
}

/// The points a flight passes through after `start`: a smooth curve through a point bowed `bow` to the right of the
/// middle of the straight way.
List<Vector2> FlightPath(Vector2 start, Vector2 end, float bow) {
    const Vector2 way = end - start;
    const float length = Length(way);
    const Vector2 side = length > 0.00001f ? Vector2(way.y, -way.x) / length : Vector2(0, 0);
    const std::array<Vector2, 3> points{start, (start + end) / 2.0f + bow * side, end};
    List<Vector2> path;
    for (int leg = 0; leg < 2; ++leg) {
        const Vector2 from = points[leg], to = points[leg + 1];
        const Vector2 before = leg == 0 ? 2.0f * from - to : points[leg - 1];
        const Vector2 after = leg == 1 ? 2.0f * to - from : points[leg + 2];
        for (int step = 1; step <= CurvePointsPerLeg; ++step) {
            path.Add(CatmullRom(before, from, to, after, static_cast<float>(step) / CurvePointsPerLeg));
        }
    }
    return path;
}

/// Takes a reward that stands anchored at the corner of its flight's parent to a screen position.
Tween Travel(Node& item, Vector2 position, Vector2 rootScale, FlightCourse course) {
    if (course.Bow == 0) return Tweens::AnchorMove(item, position / rootScale, course.Duration);
    const Vector2 start = item.Position();
    const Vector2 end = ScreenSpace::ToWorld(item, position);
    return Tweens::MoveAlong(item, FlightPath(start, end, course.Bow * rootScale.x), course.Duration);
}

}  // namespace

void FlyingRewardView::RecycleView() {
    if (std::exchange(_recycled, true)) return;
    Tweens::Kill(Self());
    ObjectPool::Recycle(RectTransform());
}

Promise<> FlyingRewardView::FlyReward(Vector2 position, Vector2 rootScale, float scaleAmount, Handle<Node> flyParent,
                                      Handle<Node> initParent, FlightCourse course) {
    Node& item = Self();
    const Vector2 start = item.Position();
    // Its home is remembered in its parent's space, which may have shrunk to a point by the time it returns.
    const Vector2 home = initParent ? initParent->InverseTransformPoint(start) : start;
    const Vector2 anchor = item.AnchorMin();

    item.SetParent(flyParent, Keep::World);
    item.SetAnchor({0, 0}).SetPosition(start);
    Tweens::Scale(item, scaleAmount, ScaleSeconds);
    co_await Travel(item, position, rootScale, course);

    if (!initParent) co_return;
    Self().SetParent(initParent);
    Self().SetAnchor(anchor).SetLocalPosition(home);
}

}  // namespace Code

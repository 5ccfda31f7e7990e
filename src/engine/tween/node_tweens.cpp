/*
 * Builds tweens that move, scale, rotate, resize, punch and shake a node. A Channel lets the same
 * helpers drive any of these properties: Both animates the pair of floats and Along a single axis.
 * Punches and shakes work out a list of offsets, which Swing plays around the value the node had
 * at the start. Swing and MoveAlong both find their place on the way with Follow.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Engine::Tweens {
namespace {

// One of a node's two-float properties.
struct Channel {
    Vector2 (*Get)(const Node&);
    void (*Set)(Node&, Vector2);
};

constexpr Channel WorldPosition{[](const Node& node) { return node.Position(); },
                                [](Node& node, Vector2 value) { node.SetPosition(value); }};
constexpr Channel LocalPosition{[](const Node& node) { return node.LocalPosition(); },
                                [](Node& node, Vector2 value) { node.SetLocalPosition(value); }};
constexpr Channel AnchoredPosition{[](const Node& node) { return node.AnchoredPosition(); },
                                   [](Node& node, Vector2 value) { node.SetAnchoredPosition(value); }};
constexpr Channel LocalScale{[](const Node& node) { return node.LocalScale(); },
                             [](Node& node, Vector2 value) { node.SetLocalScale(value); }};
constexpr Channel SizeDelta{[](const Node& node) { return node.SizeDelta(); },
                            [](Node& node, Vector2 value) { node.SetSizeDelta(value); }};
// Wraps the single rotation value in a vector so that Along can drive it; the y part is ignored
// when setting.
constexpr Channel RotationAsX{[](const Node& node) { return Vector2(node.LocalRotation(), 0); },
                              [](Node& node, Vector2 value) { node.SetLocalRotation(value.x); }};

Tween Both(Handle<Node> node, Channel channel, Vector2 end, float duration) {
    return Property(node, channel.Get, channel.Set, end, duration);
}

// Leaves the other axis to whoever else moves it.
Tween Along(float Vector2::* axis, Handle<Node> node, Channel channel, float end, float duration) {
    const auto set = [=](float value) {
        // Read afresh for each value. A pair kept from the start would undo what a second tween
        // does to the other axis.
        Vector2 both = channel.Get(*node);
        both.*axis = value;
        channel.Set(*node, both);
    };
    return To(node, [=] { return channel.Get(*node).*axis; }, set, end, duration);
}

// `Time` is a running total in any unit, because Follow scales progress by the last waypoint's
// value.
struct Waypoint {
    float Time;
    Vector2 Point;
};

// The point at `progress` of the way from `start` through the waypoints, each leg eased on its own.
Vector2 Follow(Vector2 start, const std::vector<Waypoint>& waypoints, Ease legEase, float progress) {
    Waypoint from{0, start};
    if (waypoints.empty() || progress <= 0) return start;
    const float time = progress * waypoints.back().Time;
    for (const Waypoint& to : waypoints) {
        // A leg of no length is passed over here, so the division below never meets a zero span.
        if (time < to.Time) {
            return Blend(from.Point, to.Point, Evaluate(legEase, (time - from.Time) / (to.Time - from.Time)));
        }
        from = to;
    }
    return from.Point;
}

// Visits each offset from the start value and then comes back. Swings that die down also slow down.
Tween Swing(Handle<Node> node, Channel channel, std::vector<Vector2> offsets, bool slowsDown, float duration) {
    // The closing zero offset brings the node back to its starting value.
    offsets.emplace_back(0, 0);
    std::vector<Waypoint> waypoints;
    float time = 0;
    for (const Vector2 offset : offsets) {
        // With slowing, the legs last 1, 2, 3 and so on, so three waypoints fall at 1, 3 and 6.
        // Otherwise the legs are equal.
        time += slowsDown ? static_cast<float>(waypoints.size() + 1) : 1;
        waypoints.push_back({time, offset});
    }
    const auto start = [=](bool) -> Painter {
        // The resting value is read when the starter runs, not when the tween is built, so earlier
        // movement is respected.
        return [=, rest = channel.Get(*node)](float progress) {
            channel.Set(*node, rest + Follow({0, 0}, waypoints, Ease::OutQuad, progress));
        };
    };
    // Each leg is already eased in Follow. Another ease over the whole would distort their timing.
    return Animate(node, duration, start).SetEase(Ease::Linear);
}

// Vibrato counts swings per unit of duration: 10 over 0.5 gives 5. At least 2 leaves one offset
// and the return, and the cap is applied before the cast to keep the number within an int.
int SwingCount(int vibrato, float duration) {
    const float count = static_cast<float>(vibrato) * duration;
    return count > 2 ? static_cast<int>(std::min(count, 1000.0f)) : 2;
}

// For a count of 5 the swings shrink as 1, 0.8, 0.6 and 0.4.
float Fading(int swing, int count) {
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

// Even swings go the way of the punch and odd ones against it, scaled by elasticity. A count of 5
// and an elasticity of 0.5 give 1, -0.4, 0.6 and -0.2 times the punch. With no elasticity the odd
// swings only return to rest.
Tween Punch(Handle<Node> node, Channel channel, Vector2 punch, float duration, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, duration);
    std::vector<Vector2> offsets;
    for (int i = 0; i < count - 1; ++i) {
        const float side = i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0f, 1.0f);
        offsets.push_back(punch * (side * Fading(i, count)));
    }
    return Swing(node, channel, std::move(offsets), true, duration);
}

}  // namespace

Tween Move(Handle<Node> node, Vector2 end, float duration) {
    return Both(node, WorldPosition, end, duration);
}

Tween MoveY(Handle<Node> node, float end, float duration) {
    return Along(&Vector2::y, node, WorldPosition, end, duration);
}

Tween LocalMove(Handle<Node> node, Vector2 end, float duration) {
    return Both(node, LocalPosition, end, duration);
}

Tween LocalMoveX(Handle<Node> node, float end, float duration) {
    return Along(&Vector2::x, node, LocalPosition, end, duration);
}

Tween LocalMoveY(Handle<Node> node, float end, float duration) {
    return Along(&Vector2::y, node, LocalPosition, end, duration);
}

Tween AnchorMove(Handle<Node> node, Vector2 end, float duration) {
    return Both(node, AnchoredPosition, end, duration);
}

Tween AnchorMoveX(Handle<Node> node, float end, float duration) {
    return Along(&Vector2::x, node, AnchoredPosition, end, duration);
}

Tween AnchorMoveY(Handle<Node> node, float end, float duration) {
    return Along(&Vector2::y, node, AnchoredPosition, end, duration);
}

Tween Scale(Handle<Node> node, Vector2 end, float duration) {
    return Both(node, LocalScale, end, duration);
}

Tween ScaleX(Handle<Node> node, float end, float duration) {
    return Along(&Vector2::x, node, LocalScale, end, duration);
}

Tween Scale(Handle<Node> node, float end, float duration) {
    return Scale(node, Vector2(end, end), duration);
}

Tween Rotate(Handle<Node> node, float end, float duration) {
    return Along(&Vector2::x, node, RotationAsX, end, duration);
}

Tween Resize(Handle<Node> node, Vector2 end, float duration) {
    return Both(node, SizeDelta, end, duration);
}

// Waypoints are timed by the distance covered, so speed is even across legs of unequal length.
// Legs of 3 and 1 units end at times 3 and 4, and half the progress lies two thirds along the
// first.
Tween MoveAlong(Handle<Node> node, const List<Vector2>& points, float duration) {
    return Animate(node, duration, [=](bool) -> Painter {
        const Vector2 start = node->Position();
        std::vector<Waypoint> waypoints;
        Waypoint last{0, start};
        for (const Vector2 point : points) {
            last = {last.Time + Distance(last.Point, point), point};
            waypoints.push_back(last);
        }
        return [=](float progress) { node->SetPosition(Follow(start, waypoints, Ease::Linear, progress)); };
    });
}

Tween PunchScale(Handle<Node> node, float punch, float duration, int vibrato, float elasticity) {
    return PunchScale(node, Vector2(punch, punch), duration, vibrato, elasticity);
}

Tween PunchScale(Handle<Node> node, Vector2 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, LocalScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(Handle<Node> node, Vector2 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, AnchoredPosition, punch, duration, vibrato, elasticity);
}

// The offsets are drawn when the tween is built, so replaying it repeats the same shake. They lie
// on an ellipse with `strength` as its half-axes.
Tween ShakePosition(Handle<Node> node, float duration, Vector2 strength, int vibrato, float randomness, bool fadeOut) {
    const int count = SwingCount(vibrato, duration);
    std::vector<Vector2> offsets;
    float angle = std::atan2(strength.y, strength.x);
    for (int i = 0; i < count - 1; ++i) {
        const Vector2 offset(strength.x * std::cos(angle), strength.y * std::sin(angle));
        offsets.push_back(fadeOut ? offset * Fading(i, count) : offset);
        // Half a turn plus a random extra sends each swing roughly across from the last; a
        // randomness of 0 makes it exactly opposite.
        angle += (180 + Random::Range(0.0f, randomness)) * DegToRad;
    }
    return Swing(node, AnchoredPosition, std::move(offsets), fadeOut, duration);
}

}  // namespace Engine::Tweens

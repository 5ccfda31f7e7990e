/*
 * Maps a share of time to a share of progress for each named ease. Most families are written once
 * as a curve that starts slowly, and Out and InOut derive the rest by mirroring it. Evaluate picks
 * the combination and falls back to OutQuad.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine {
namespace {

// Each family is given by its "in" curve, and mirrored for the other two.
float Out(auto in, float t) {
    return 1 - in(1 - t);
}

// Plays the curve at half size up to the middle and its mirror image after it. Quad at 0.75 gives
// 1 - 0.5 * 0.25 = 0.875.
float InOut(auto in, float t) {
    return t < 0.5f ? 0.5f * in(2 * t) : 1 - 0.5f * in(2 - 2 * t);
}

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return t * t * t * t;
}

float Quint(float t) {
    return t * t * t * t * t;
}

// The formula alone would give 2^-10 at 0, a small jump at the start.
float Expo(float t) {
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

// Needs `t` within -1 to 1, as the root is otherwise NaN.
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Spring(float t) {
    constexpr float Period = 0.4f;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - Period / 4) * 2 * Pi / Period);
}

// Pins both ends, since Spring gives about -0.001 at 0.
float Elastic(float t) {
    return t == 0 || t == 1 ? t : Spring(t);
}

// Four arcs of one parabola that meet at 1, with low points of 0, 0.75, 0.9375 and 0.984375. This
// is already the "out" form, so Bounce mirrors it to get the "in" form.
float Landing(float t) {
    const auto hop = [t](float centre, float height) { return 7.5625f * Quad(t - centre / 2.75f) + height; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

float Bounce(float t) {
    return Out(Landing, t);
}

// Dips below 0 before it rises: the default overshoot reaches about -0.1 near 0.42. It still ends
// at 1 for any overshoot.
auto Back(float overshoot) {
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::Unset:
        case Ease::OutQuad: break;
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InQuint: return Quint(t);
        case Ease::OutQuint: return Out(Quint, t);
        case Ease::InOutQuint: return InOut(Quint, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InCirc: return Circ(t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::InOutCirc: return InOut(Circ, t);
        case Ease::InElastic: return Elastic(t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::InOutElastic: return InOut(Spring, t);
        case Ease::InBack: return Back(overshoot)(t);
        case Ease::OutBack: return Out(Back(overshoot), t);
        // InOut halves the dip, and the larger overshoot makes up for it, keeping the default at
        // about 0.1.
        case Ease::InOutBack: return InOut(Back(overshoot * 1.525f), t);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return Landing(t);
        case Ease::InOutBounce: return InOut(Bounce, t);
    }
    return Out(Quad, t);
}

}  // namespace Engine

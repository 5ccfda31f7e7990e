/*
 * Finds the first key later than the given time and blends from the key before it with a cubic
 * that honours both tangents.
 */
#include "engine/tween/animation_curve.h"

namespace Engine {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    // Zero at both keys, so tangents shape the way between them without moving the keys.
    const float bend = t * rest * span * (rest * from.OutTangent - t * to.InTangent);
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) + bend;
}

}  // namespace

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (Keys.IsEmpty()) return 0;
    if (time <= Keys[0].Time) return Keys[0].Value;
    for (int i = 1; i < Keys.Count(); ++i) {
        // Here the previous key is not later than `time`, so the span Hermite divides by is
        // positive.
        if (time < Keys[i].Time) return Hermite(Keys[i - 1], Keys[i], time);
    }
    return Keys.Last().Value;
}

}  // namespace Engine

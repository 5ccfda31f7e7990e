#pragma once

#include "foundation/prelude.h"

// The easing curves that configs choose by number.
namespace Code::Easing {

NAMED_ENUM(Type, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart,
           EaseOutQuart, EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine,
           EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear,
           EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic,
           EaseOutElastic, EaseInOutElastic);

// The curve at `k`, which is not clamped; 0 for a number that names no curve.
float GetEasingFunction(Type type, float k);

inline float Linear(float k) {
    return k;
}

}  // namespace Code::Easing

namespace Code::ZelvoEasings {

inline float EaseOutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace Code::ZelvoEasings

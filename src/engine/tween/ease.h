#pragma once

#include "engine/core/enum.h"

namespace Engine {

// `Unset` is what an unfilled field holds; it eases like the default, `OutQuad`.
NAMED_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
           InOutBounce);

inline constexpr float DefaultOvershoot = 1.70158f;

// The curve at `t`, which is not clamped. Only the back eases use `overshoot`.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace Engine

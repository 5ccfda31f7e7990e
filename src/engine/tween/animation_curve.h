#pragma once

#include "engine/core/list.h"
#include "engine/core/record.h"

namespace Engine {

// A point of a curve, with the slopes at which the curve arrives and leaves.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    RECORD(Time, Value, InTangent, OutTangent);
};

// An authored smooth curve through keys in rising order of time. It is level beyond its ends, and 0 without keys.
struct AnimationCurve {
    List<Keyframe> Keys;

    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    RECORD(Keys);
};

}  // namespace Engine

#pragma once

#include <algorithm>

// Points on Bezier curves of floats or vectors. `t` is clamped to 0..1.
namespace Code::Bezier {

template <class T>
T LinearLerp(T a, T b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

template <class T>
T QuadraticLerp(T a, T b, T c, float t) {
    return LinearLerp(LinearLerp(a, b, t), LinearLerp(b, c, t), t);
}

template <class T>
T CubicLerp(T a, T b, T c, T d, float t) {
    return LinearLerp(QuadraticLerp(a, b, c, t), QuadraticLerp(b, c, d, t), t);
}

}  // namespace Code::Bezier

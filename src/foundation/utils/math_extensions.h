#pragma once

#include <bit>

#include "foundation/prelude.h"

namespace Code::MathExtensions {

constexpr int Pow2(int power) {
    return static_cast<int>(1u << (power & 31));
}

/// Rounded down; 0 for 0.
constexpr int Log2(int value) {
    return std::bit_width(static_cast<unsigned>(value) | 1u) - 1;
}

template <class T>
constexpr T Square(T value) {
    return value * value;
}

/// For numbers and colours; `t` is not clamped.
template <class T>
constexpr T Lerp(T a, std::type_identity_t<T> b, float t) {
    return b * t + a * (1 - t);
}

constexpr int SaturateToInt(int64_t value) {
    return static_cast<int>(Clamp(value, INT32_MIN, INT32_MAX));
}

}  // namespace Code::MathExtensions

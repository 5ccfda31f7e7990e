#pragma once

#include "foundation/prelude.h"

/// Packing and changing the alpha are `Color`'s own `Pack`, `Unpack` and `WithAlpha`.
namespace Code::ColorExtensions {

/// Red at 0, yellow at a half, green at 1.
constexpr Color LerpRedToGreen(float t) {
    return {Clamp01(2 * (1 - t)), Clamp01(2 * t), 0, 1};
}

constexpr Color GetMiddleColor(Color a, Color b) {
    return Lerp(a, b, 0.5f);
}

}  // namespace Code::ColorExtensions

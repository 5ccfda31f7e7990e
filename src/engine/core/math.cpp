/*
 * Does the engine's arithmetic on numbers, vectors, rectangles, transforms and colours, without
 * keeping any state. The conversions to int all end in `TruncateToInt`, and the contrast functions
 * build on `Luminance`.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <limits>

namespace Engine {

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: around 1000 it is 0.001. The fixed 1e-12
    // takes over near zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

float Repeat(float value, float length) {
    // Floor, unlike truncation, lifts negatives: -1 with length 3 gives -1 + 3 = 2.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is caught first, since it passes through both comparisons in `Clamp` and casting it to
    // int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Length(Vector2 vector) {
    return glm::length(vector);
}

float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}

Vector2 Normalized(Vector2 vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : Vector2();
}

Vector2 Rotated(Vector2 vector, float degrees) {
    return Affine::From({}, degrees, {1, 1}).Direction(vector);
}

bool Rect::Contains(Vector2 point) const {
    // The low edges belong to the rectangle and the high ones do not, so neighbours never share a
    // border point.
    return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.Max().x > Min.x && other.Max().y > Min.y && other.Min.x < Max().x && other.Min.y < Max().y;
}

Affine Affine::Turned(Vector2 position, float degrees, Vector2 scale) {
    const float cosine = std::cos(degrees * DegToRad);
    const float sine = std::sin(degrees * DegToRad);
    return {Vector2(cosine, sine) * scale.x, Vector2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vector2(Y.y, -X.y) / determinant, Vector2(-Y.x, X.x) / determinant, {}};
    // `Direction` ignores the origin, so it works before that is set. With scale 2 and origin (4,
    // 0), the axes become 0.5 long and the new origin is (-2, 0).
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

float Luminance(Color color) {
    const auto linear = [](float value) {
        value = Clamp01(value);
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
}

float ContrastRatio(Color first, Color second) {
    const float a = Luminance(first), b = Luminance(second);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

Color DarkenedAgainst(Color color, Color ground, float ratio) {
    if (ContrastRatio(color, ground) >= ratio || Luminance(color) > Luminance(ground)) return color;
    // Darker only lowers the luminance, so the least darkening that reaches the ratio is found by halving.
    float low = 0, high = 1;
    // Sixteen halvings narrow the factor to within 1/65536. `low` moves only to factors that
    // reached the ratio, which is why it is the one returned.
    for (int step = 0; step < 16; ++step) {
        const float middle = (low + high) / 2;
        const Color darker{color.R * middle, color.G * middle, color.B * middle, color.A};
        (ContrastRatio(darker, ground) >= ratio ? low : high) = middle;
    }
    return {color.R * low, color.G * low, color.B * low, color.A};
}

}  // namespace Engine

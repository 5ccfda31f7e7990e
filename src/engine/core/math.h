#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <numbers>

/// The world is flat: x runs right, y up, and angles are degrees, counter-clockwise.
namespace Engine {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector4 = glm::vec4;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegToRad = Pi / 180;
constexpr float RadToDeg = 180 / Pi;

/// Unlike std::clamp, defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
// Takes floats and small vectors, by value.
template <class T>
constexpr T LerpUnclamped(T from, std::type_identity_t<T> to, float t) {  // NOLINT(performance-unnecessary-value-param)
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
bool Approximately(float a, float b);
/// The remainder that is never negative.
float Repeat(float value, float length);

/// These saturate, and give 0 for NaN. Halves round to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

float Length(Vector2 vector);
float Distance(Vector2 a, Vector2 b);
/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector2 Rotated(Vector2 vector, float degrees);

struct Rect {
    Vector2 Min;
    Vector2 Size;

    static Rect Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, size}; }
    static Rect Between(Vector2 min, Vector2 max) { return {min, max - min}; }

    Vector2 Max() const { return Min + Size; }
    Vector2 Center() const { return Min + Size * 0.5f; }
    float Width() const { return Size.x; }
    float Height() const { return Size.y; }
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: where the two axes and the origin go.
struct Affine {
    Vector2 X{1, 0};
    Vector2 Y{0, 1};
    Vector2 Origin;

    /// Every node that is placed asks for one, and most are not turned: that case is worked out where it is asked.
    static Affine From(Vector2 position, float degrees, Vector2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        return Turned(position, degrees, scale);
    }
    /// `From` for a node that is turned.
    static Affine Turned(Vector2 position, float degrees, Vector2 scale);

    Vector2 Direction(Vector2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vector2 Point(Vector2 p) const { return {X.x * p.x + Y.x * p.y + Origin.x, X.y * p.x + Y.y * p.y + Origin.y}; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
    }
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    /// A transform that flattens the plane has none; it gives one that sends every point to the origin.
    Affine Inverse() const;
};

/// Straight alpha, components from 0 to 1.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(int rgb, float alpha = 1) {
        return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
    }
    /// From four bytes with red in the lowest.
    static constexpr Color Unpack(uint32_t rgba) {
        return Bytes(rgba & 0xFF, rgba >> 8 & 0xFF, rgba >> 16 & 0xFF, rgba >> 24);
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Halves round to even, as they do everywhere else.
    constexpr uint32_t Pack() const {
        const auto byte = [](float value) -> uint32_t {
            if (!(value > 0)) return 0;
            const float scaled = Clamp01(value) * 255;
            const auto whole = static_cast<uint32_t>(scaled);
            const float rest = scaled - static_cast<float>(whole);
            return whole + (rest > 0.5f || (rest == 0.5f && whole % 2 == 1) ? 1 : 0);
        };
        return byte(R) | byte(G) << 8 | byte(B) << 16 | byte(A) << 24;
    }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How bright a colour looks, from 0 for black to 1 for white, its alpha left aside.
float Luminance(Color color);
/// From 1, for two colours alike, to 21, for black on white: small words read from 4.5 on, a large sign from 3.
float ContrastRatio(Color first, Color second);
/// The colour, darkened as far as it takes to stand out against `ground` by `ratio`, its hue and alpha kept; as it is
/// where it already does, or where `ground` is too dark for darkening to help.
Color DarkenedAgainst(Color color, Color ground, float ratio);

}  // namespace Engine

template <>
struct std::hash<Engine::Vector2Int> {
    size_t operator()(Engine::Vector2Int point) const {
        return static_cast<size_t>(point.x) * 65599 + static_cast<size_t>(point.y);
    }
};

/*
 * Draws repeatable random numbers from one 64-bit state that each draw advances. Floats and ranges
 * derive from NextBits, and the Random functions share one stream, so an extra draw shifts every
 * later result.
 */
#include "engine/core/random.h"

#include "engine/core/static.h"

namespace Engine {
namespace {

Static<RandomStream> SharedStream;

}  // namespace

/// SplitMix64.
uint64_t RandomStream::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, as a span such as INT_MIN to INT_MAX overflows an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

namespace Random {

void Seed(uint64_t seed) {
    *SharedStream = RandomStream(seed);
}

RandomStream& Stream() {
    return *SharedStream;
}

float Value() {
    return SharedStream->Value();
}

int Range(int min, int max) {
    return SharedStream->Range(min, max);
}

float Range(float min, float max) {
    return SharedStream->Range(min, max);
}

Vector2 InsideUnitCircle() {
    // Area grows with the squared radius, so the root keeps points from crowding the centre.
    const float radius = std::sqrt(Value());
    return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

}  // namespace Random
}  // namespace Engine

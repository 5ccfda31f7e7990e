#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A seeded source of chance that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t NextBits();
    /// From 0 up to, but not including, 1.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// A point in the circle of radius 1, evenly over its area.
    Vector2 InsideUnitCircle();

private:
    uint64_t _state;
};

/// The game's shared stream, for what the player's play and record depend on.
namespace Random {

/// Seeds both streams.
void Seed(uint64_t seed);
RandomStream& Stream();
/// The stream of what only decorates: flight paths, shakes, bubbles, sparks and sound delays. Its own, so that how
/// long a screen runs its flourishes, which may follow its texts' length or its layout and so the language and the
/// window's size, never changes what the game draws next.
RandomStream& Looks();
float Value();
int Range(int min, int max);
float Range(float min, float max);
Vector2 InsideUnitCircle();

}  // namespace Random
}  // namespace Engine

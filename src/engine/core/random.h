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

private:
    uint64_t _state;
};

/// The game's shared stream.
namespace Random {

void Seed(uint64_t seed);
RandomStream& Stream();
float Value();
int Range(int min, int max);
float Range(float min, float max);
Vector2 InsideUnitCircle();

}  // namespace Random
}  // namespace Engine

#pragma once

#include "sounds/score.h"

namespace Bake {

constexpr int SampleRate = 44100;

/// Left and right, from -1 to 1.
using StereoSamples = std::vector<std::array<float, 2>>;

/// Plays a score through the sound font, to the score's length and peak level.
StereoSamples Synthesize(const Score& score, const Path& soundFont);

}  // namespace Bake

#pragma once

#include "bakery.h"

namespace Bake {

/// Plays the scores of `assets/scores` into Ogg Vorbis files, under the keys `sound/<name>`.
void BakeSounds(Bakery& bakery);

}  // namespace Bake

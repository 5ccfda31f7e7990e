#pragma once

#include "bakery.h"

namespace Bake {

/// Bakes the animated SVGs of `assets/clips`. In one, `{a~b}` swings between two numbers and `{a..b}` runs from one
/// to the other in each loop; `{a~b@0.25}` starts a quarter of a loop in.
void BakeClips(Bakery& bakery);

/// Bakes a clip of a picture that moves as `assets/motions/<motion>.svg` says, and gives its key.
std::string BakeMotion(Bakery& bakery, const std::string& motion, const std::string& picture, const std::string& name,
                       const std::string& bundle, const Place& place);

}  // namespace Bake

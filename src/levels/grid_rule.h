#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

// A pattern of grid points, and the sprites that go with it.
struct GridRule {
    Dictionary<Vector2Int, int> Points;
    List<Sprite> Sprites;
};

}  // namespace Code

#pragma once

#include "pictures/image.h"

namespace Bake {

/// Where the top left corner of a sprite lies in an atlas.
struct AtlasSlot {
    std::size_t Index = 0;
    int X = 0;
    int Y = 0;
};

struct Atlas {
    int Width = 0;
    int Height = 0;
    std::vector<AtlasSlot> Slots;
};

/// Lays out sprites of these sizes in rows, tallest first, on as many atlases as they need.
std::vector<Atlas> PackAtlases(const std::vector<std::array<int, 2>>& sizes);
/// What decides an atlas's page beyond its sprites' own pixels: its size, where each sprite lies on it, and how far
/// their edges are smeared. A cached page is named by it, so that a page packed or drawn another way is baked anew.
std::string AtlasLayout(const Atlas& atlas);
/// Also smears the sprite's edges over its margin, so that filtering never picks up a neighbour.
void DrawIntoAtlas(Image& atlas, const AtlasSlot& slot, const Image& sprite);

}  // namespace Bake

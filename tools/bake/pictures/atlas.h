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

/// How many levels of detail after the finest keep each texel a whole square of the finest's pixels from a sprite's
/// top left corner on, on a page of that size: its sides halve evenly that often, and a sprite starts on the margin.
int AlignedLevels(int width, int height);
/// How many times the page may be halved with the stretched centre of the sprite's nine-slice still reading alike:
/// every texel that filtering takes from it, or from beside its edges, in each of those levels of detail is one
/// colour, that of its finest level. No more than `mostLevels`. `border` is in pixels: left, bottom, right, top.
int PlainCentreLevels(const Image& sprite, const std::array<float, 4>& border, int mostLevels);

}  // namespace Bake

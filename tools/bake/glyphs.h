#pragma once

#include "bakery.h"

namespace Bake {

struct BakedFont {
    std::string Key;
    Path File;  // the font file as the catalogue names it
    bool IsFallback = false;
};

/// Draws the distance fields of the glyphs that the game's texts and plain ASCII take from each font, under the
/// font's key and "/glyphs", so that a launch does not draw them.
void BakeGlyphs(Bakery& bakery, const std::vector<BakedFont>& fonts);

}  // namespace Bake

#pragma once

#include "bakery.h"

namespace Bake {

/// A picture of one of the sets that the game needs.
struct PictureUse {
    Bake::Place Place;
    std::string Bundle;  // empty when it comes with the game
};

using PictureUses = std::map<std::string, PictureUse>;

/// Every quoted key of a picture set in the game's code and data.
PictureUses FindPictureUses(const Bakery& bakery);

void BakeSetPictures(Bakery& bakery, const PictureUses& uses);
/// Our own SVG. The small sprites of a folder share atlases, so that they are drawn in one batch; those of a folder
/// whose screens show one medal, cup or league at a time are paged by what they show.
void BakeArt(Bakery& bakery);

}  // namespace Bake

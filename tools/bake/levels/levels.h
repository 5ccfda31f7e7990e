#pragma once

#include "levels/level_draft.h"
#include "pictures/sprites.h"

namespace Bake {

struct BakedLevel {
    LevelRecipe Recipe;
    LevelSummary Summary;
    Path File;
};

/// Bakes every line of `assets/levels` and the `more` levels, and adds the pictures that they need to `uses`.
std::vector<BakedLevel> BakeLevels(Bakery& bakery, PictureUses& uses, const std::vector<LevelRecipe>& more = {});

}  // namespace Bake

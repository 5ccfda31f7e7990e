#pragma once

#include "levels/levels.h"

namespace Bake {

/// Draws a PNG of levels side by side, each as its cells over its picture.
void DrawLevelSheet(const Bakery& bakery, const std::vector<BakedLevel>& levels, const std::string& file);
/// Draws a PNG of pictures with their keys.
void DrawPictureSheet(const Bakery& bakery, const std::vector<std::string>& keys, const std::string& file);

}  // namespace Bake

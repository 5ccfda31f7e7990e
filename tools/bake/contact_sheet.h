#pragma once

#include "levels/levels.h"

namespace Bake {

/// Draws a PNG of levels side by side, each as its cells over its picture.
void DrawLevelSheet(const Bakery& bakery, const std::vector<BakedLevel>& levels, const std::string& file);
/// Draws a PNG of screenshots side by side, each with its file's name, in the order given.
void DrawShotSheet(const std::vector<std::string>& shots, const std::string& file);
/// Draws a PNG of pictures with their keys.
void DrawPictureSheet(const Bakery& bakery, const std::vector<std::string>& keys, const std::string& file);

}  // namespace Bake

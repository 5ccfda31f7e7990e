/*
 * Draws a level's cells into a point-filtered texture, one pixel each, with the level's saturation
 * applied, and wraps it in a sprite.
 */
#include "levels/texture_utils.h"

#include "levels/data/level_data.h"

namespace Code::TextureUtils {

Color Saturate(Color color, float factor) {
    const float value = std::max({color.R, color.G, color.B});
    const float chroma = value - std::min({color.R, color.G, color.B});
    // A grey has no hue to strengthen, and its zero chroma would divide below.
    if (chroma == 0) return color;
    // The limit is where the lowest channel reaches 0: (1, 0.5, 0.5) allows a factor of 2, which
    // gives (1, 0, 0).
    return LerpUnclamped(Color{value, value, value, color.A}, color, Clamp(factor, 0, value / chroma));
}

PixelTextureResult GetTextureResult(const LevelData& levelData) {
    return GetTexture({levelData, {levelData.Width, levelData.Height}});
}

PixelTextureResult GetTexture(const PixelTextureInput& input) {
    const LevelData& level = input.LevelData;
    const auto texture = std::make_shared<Texture>(input.Size.x, input.Size.y);
    texture->Filter = TextureFilter::Point;
    for (const int cell : level.CellIndices) {
        const Color color = Color::Unpack(level.SourceColors[cell]);
        if (color.A < 1) continue;
        texture->SetPixel(cell % texture->Width(), cell / texture->Width(), Saturate(color, level.Saturation));
    }
    return {texture, Sprite::Create(texture)};
}

}  // namespace Code::TextureUtils

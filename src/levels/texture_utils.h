#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

struct LevelData;

struct PixelTextureInput {
    const Code::LevelData& LevelData;
    Vector2Int Size;
};

struct PixelTextureResult {
    TexturePtr Texture;
    Engine::Sprite Sprite;
};

/// A level's preview: one sharp pixel for each of its cells.
namespace TextureUtils {

/// Multiplies the saturation, up to full, and keeps the hue, the value and the opacity. The board's cells take their
/// colours by the same rule, so that the preview shows them as they are.
Color Saturate(Color color, float factor);
PixelTextureResult GetTextureResult(const LevelData& levelData);
PixelTextureResult GetTexture(const PixelTextureInput& input);

}  // namespace TextureUtils
}  // namespace Code

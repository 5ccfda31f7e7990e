/*
 * Answers questions about a cell's neighbours and works out how a picture's sprite is sized over
 * its grid. The neighbour checks share one test of what is covered; GetSpriteData brings together
 * cell size, offsets and scale, and FitWhole can then narrow the result to the sprite's shape.
 */
#include "levels/position_extensions.h"

#include "ecs/level_image_context.h"
#include "engine/scene/node.h"
#include "levels/data/level_data.h"

namespace Code::PositionExtensions {
namespace {

// A position with no cell counts as open, and so does an unlocked arrow.
bool IsCovered(const LevelImageContext& context, Vector2Int position) {
    const auto cell = context.GetEntityWithGridPosition(position);
    return cell && !cell->isUnlockedArrow();
}

Vector2 SizeInUnits(const Sprite& sprite) {
    return sprite.Rect().Size / sprite.PixelsPerUnit();
}

}  // namespace

bool HasNeighbour(const LevelImageEntity& cell, const LevelImageContext& context, std::span<const Vector2Int> offsets) {
    return std::ranges::any_of(offsets,
                               [&](Vector2Int step) { return IsCovered(context, cell.GridPosition() + step); });
}

// Not the opposite of HasNeighbour: with one covered and one open neighbour, both are true.
bool HasEmptyNeighbour(const LevelImageEntity& cell, const LevelImageContext& context,
                       std::span<const Vector2Int> offsets) {
    return std::ranges::any_of(offsets,
                               [&](Vector2Int step) { return !IsCovered(context, cell.GridPosition() + step); });
}

Vector2Int RoundToCell(Vector2 position) {
    return {RoundToInt(position.x), RoundToInt(position.y)};
}

Vector2 WorldToLocalPosition(const Node& parent, Vector2 point) {
    return parent.InverseTransformPoint(point);
}

SpriteOffsetsData GetSpriteData(const LevelData& levelData, Vector2 referenceSize) {
    const Vector2 cells(levelData.Width, levelData.Height);
    const Sprite& sprite = levelData.MainSprite;

    SpriteOffsetsData data;
    // Width and height must not be 0, as they divide here.
    data.PixelImageMultiplier = referenceSize / cells;
    data.RealSpriteSize = sprite ? SizeInUnits(sprite) : cells;
    // A custom position leaves the offsets at zero and ignores the alpha offsets.
    if (levelData.CustomSpritePosition) {
        data.SpriteScale = Vector2(levelData.CustomSpriteScale);
    } else {
        const auto [above, below, left, right] = levelData.AlphaOffsets;
        data.Offsets = Vector2(right - left, above - below);
        data.SpriteScale =
            Vector2(sprite ? GetSpriteScale(levelData.Width, levelData.Height, sprite, levelData.AlphaOffsets) : 1);
    }
    data.PixelPictureSize = data.PixelImageMultiplier * cells;
    // A 20 by 10 grid shown at 400 by 200 has cells of 20. A sprite of 5 by 2.5 units without
    // alpha offsets gets scale 4, and so fills 400 by 200.
    data.MainPictureSize = data.PixelImageMultiplier * data.RealSpriteSize * data.SpriteScale;
    return data;
}

Vector2 FitWhole(const Sprite& sprite, Vector2 size, float most) {
    const Vector2 pixels = sprite ? sprite.PixelSize() : Vector2();
    if (pixels.x > 0 && pixels.y > 0 && size.x > 0 && size.y > 0) {
        const float aspect = pixels.x / pixels.y;
        // Keeps the side that limits the fit: a square sprite in 300 by 200 becomes 200 by 200,
        // and with a limit of 150 it ends as 150 by 150.
        size = size.x / size.y > aspect ? Vector2(size.y * aspect, size.y) : Vector2(size.x, size.x / aspect);
    }
    const float longer = std::max(size.x, size.y);
    return longer > most ? size * (most / longer) : size;
}

float GetSpriteScale(int width, int height, const Sprite& sprite, const std::array<int, 4>& alphaOffsets) {
    const auto [above, below, left, right] = alphaOffsets;
    const Vector2 size = SizeInUnits(sprite);
    // A 20 by 10 grid with 2 more cells left and right spans 24; a sprite 6 units long gets scale
    // 4.
    return static_cast<float>(std::max(width + left + right, height + above + below)) / std::max(size.x, size.y);
}

}  // namespace Code::PositionExtensions

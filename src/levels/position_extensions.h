#pragma once

#include <array>
#include <span>

#include "foundation/prelude.h"

namespace Engine {
class Node;
class Sprite;
}  // namespace Engine

namespace Code {

class LevelImageContext;
class LevelImageEntity;
struct LevelData;

/// How a level's picture lies over its grid, when the grid is shown at some size.
struct SpriteOffsetsData {
    /// The size of one cell.
    Vector2 PixelImageMultiplier{0, 0};
    Vector2 RealSpriteSize{0, 0};
    /// In cells.
    Vector2 Offsets{0, 0};
    Vector2 SpriteScale{0, 0};
    Vector2 PixelPictureSize{0, 0};
    Vector2 MainPictureSize{0, 0};
};

namespace PositionExtensions {

inline constexpr std::array<Vector2Int, 4> Neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
inline constexpr std::array<Vector2Int, 4> DiagonalNeighbours{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
inline constexpr std::array<Vector2Int, 8> AllNeighbours{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

/// Whether a cell at one of these offsets is still covered.
bool HasNeighbour(const LevelImageEntity& cell, const LevelImageContext& context, std::span<const Vector2Int> offsets);
/// Whether one is open, or not part of the picture.
bool HasEmptyNeighbour(const LevelImageEntity& cell, const LevelImageContext& context,
                       std::span<const Vector2Int> offsets);

Vector2Int RoundToCell(Vector2 position);
/// A point of an overlay canvas in the space of one of its nodes.
Vector2 WorldToLocalPosition(const Node& parent, Vector2 point);

SpriteOffsetsData GetSpriteData(const LevelData& levelData, Vector2 referenceSize);
/// The frame that the whole of a picture is drawn in, in the sprite's own shape: `size` as `GetSpriteData` gives it,
/// narrowed to that shape, and shrunk where its longer side would pass `most`.
Vector2 FitWhole(const Sprite& sprite, Vector2 size, float most);
/// Makes the sprite's longer side span the grid's, with the cells of picture above, below, left and right of it.
float GetSpriteScale(int width, int height, const Sprite& sprite, const std::array<int, 4>& alphaOffsets);

}  // namespace PositionExtensions
}  // namespace Code

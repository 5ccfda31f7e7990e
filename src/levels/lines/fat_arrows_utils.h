#pragma once

#include "foundation/prelude.h"

namespace Code {

struct FatArrowsContext;
struct FatArrowEntity;

namespace Lines {
struct LinesGameplayData;
}

/// Sizes, shapes and colours of Lines arrows.
namespace FatArrowsUtils {

/// One tile sprite.
constexpr Vector2 ArrowSpriteSize{1.18f, 1.4f};
/// From one cell's centre to the next.
constexpr Vector2 CellPositionSize{1.18f, 1.17f};
/// The neighbour steps of a segment's shape mask, bit 0 to bit 7.
constexpr std::array<Vector2Int, 8> Directions{{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
/// Stands for a neighbour that is not there.
constexpr Vector2Int NoNeighbour{-100, -100};

inline Vector2 GetRealPosition(Vector2Int cell) {
    return {CellPositionSize.x * static_cast<float>(cell.x), CellPositionSize.y * static_cast<float>(cell.y)};
}

bool ShouldUseDefaultTileSprite(const FatArrowsContext& context);
int GetSegmentMask(Vector2Int position, Vector2Int neighborUp1, Vector2Int neighborUp2, Vector2Int neighborDown1,
                   Vector2Int neighborDown2);
void SetArrowColor(const FatArrowsContext& context, FatArrowEntity& entity);
float CalculateColorScore(Color color);
float GetLuminance(Color bytes);
/// Only very light colours change.
Color Darken(Color bytes);
/// The brightening and softening of an arrow's base colour, on 0-255 channels.
Color AdjustArrowColor(Color bytes, const FatArrowsContext& context, bool mayBrighten);
Rect GetLevelRect(const Lines::LinesGameplayData& levelData);

}  // namespace FatArrowsUtils

}  // namespace Code

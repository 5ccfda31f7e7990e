/*
 * Finds the ingredient that covers a cell and decides whether it, or a plain egg, can be
 * collected. IsEggAvailable picks the path: in a cauldron level it looks up the placement and has
 * IsAvailable test the whole shape, otherwise it tests the egg's own cell. Cell indices run row by
 * row, as x + y * Width.
 */
#include "ecs/rules/ingredients.h"

#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/level_state.h"
#include "levels/data/level_data.h"
#include "levels/position_extensions.h"

namespace Code::EcsExtensions {
namespace {

bool Covers(const HalloweenIngredientPlacement& placement, int cellIndex) {
    return std::ranges::find(placement.CellIndices, cellIndex) != placement.CellIndices.end();
}

// Has to come before a point is turned into an index: with Width 5, the point (5, 0) gives 5,
// which is the index of (0, 1) in the next row.
bool IsOnBoard(const LevelData& data, Vector2Int point) {
    return point.x >= 0 && point.x < data.Width && point.y >= 0 && point.y < data.Height;
}

}  // namespace

bool UsesHalloweenIngredients(const LevelData& data) {
    return !data.HalloweenIngredientPlacements.IsEmpty();
}

int GetContainerFillCount(const LevelData& data) {
    return UsesHalloweenIngredients(data) ? data.HalloweenIngredientPlacements.Count() : data.EasterBasketFillCount;
}

const HalloweenIngredientPlacement* GetHalloweenIngredientPlacement(const LevelData& data, int cellIndex) {
    for (const auto& placement : data.HalloweenIngredientPlacements) {
        if (Covers(placement, cellIndex)) return &placement;
    }
    return nullptr;
}

bool IsAvailable(const HalloweenIngredientPlacement& placement, const LevelData& data, const LevelImageContext& cells) {
    for (const int index : placement.CellIndices) {
        for (const Vector2Int side : PositionExtensions::Neighbours) {
            const Vector2Int point = Vector2Int(index % data.Width, index / data.Width) + side;
            // A side that faces another cell of the same ingredient is skipped, so that a shape
            // does not block or free itself.
            if (IsOnBoard(data, point) && Covers(placement, point.x + point.y * data.Width)) continue;
            const auto neighbour = cells.GetEntityWithGridPosition(point);
            if (!neighbour || neighbour->isUnlockedArrow()) return true;
        }
    }
    return false;
}

bool IsEggAvailable(const LevelImageEntity& egg, const LevelContext& level, const LevelImageContext& cells) {
    const LevelData& data = *level.LevelData();
    // A cell that no placement covers leaves this null too, and is then tested as a plain egg.
    const auto* ingredient =
        IsHalloweenCauldron(level) ? GetHalloweenIngredientPlacement(data, egg.CellIndex()) : nullptr;
    return ingredient ? IsAvailable(*ingredient, data, cells)
                      : PositionExtensions::HasEmptyNeighbour(egg, cells, PositionExtensions::Neighbours);
}

}  // namespace Code::EcsExtensions

#pragma once

#include "levels/data/halloween_ingredient.h"

namespace Code {

class LevelContext;
class LevelImageContext;
class LevelImageEntity;
struct LevelData;

// The ingredients that stand in for eggs in a cauldron level.
namespace EcsExtensions {

bool UsesHalloweenIngredients(const LevelData& data);
// How many eggs or ingredients fill a basket or cauldron.
int GetContainerFillCount(const LevelData& data);
// Points into `data`; null when no ingredient covers the cell.
const HalloweenIngredientPlacement* GetHalloweenIngredientPlacement(const LevelData& data, int cellIndex);
// An ingredient can be collected once any of its cells has a free side.
bool IsAvailable(const HalloweenIngredientPlacement& placement, const LevelData& data, const LevelImageContext& cells);
// The same for the egg, or the ingredient, that lies on a cell.
bool IsEggAvailable(const LevelImageEntity& egg, const LevelContext& level, const LevelImageContext& cells);

}  // namespace EcsExtensions
}  // namespace Code

#pragma once

#include "levels/generator/arrow_methods.h"

namespace Code::ArrowMethods {

/// Moves the cells of the level's baskets from `emptyPositions` to the board, before any arrow is placed.
bool FillEasterBaskets(Cells& emptyPositions, AllNodeData& allNodes, BoardRandom& random, const LevelData& levelData);
/// Picks the arrows around each basket that carry its eggs, no two of them side by side.
std::optional<Cells> FillEasterEggs(const AllNodeData& allNodes, BoardRandom& random, const LevelData& levelData);
/// Picks a block of arrows around the cauldron for each of the level's ingredients, in their order.
std::optional<std::vector<Cells>> FillHalloweenIngredients(const AllNodeData& allNodes, BoardRandom& random,
                                                           const LevelData& levelData);

bool HasNeighbourInSet(vec2int position, const CellSet& set);

}  // namespace Code::ArrowMethods

/*
 * Names the ingredient kinds, gives the size of each in cells and records which cells a placed one
 * covers.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(HalloweenIngredientType, Spider, Pumpkin, Mushroom, Feather, Frog, Candy, Bat);

/// The cells that an ingredient covers, across and up.
inline Vector2Int GetFieldSize(HalloweenIngredientType type) {
    // Spider, Frog and Candy take the default of a single cell.
    switch (type) {
        case HalloweenIngredientType::Pumpkin: return {2, 2};
        case HalloweenIngredientType::Mushroom:
        case HalloweenIngredientType::Feather: return {1, 2};
        case HalloweenIngredientType::Bat: return {2, 1};
        default: return {1, 1};
    }
}

struct HalloweenIngredientPlacement {
    HalloweenIngredientType Type{};
    List<short> CellIndices;

    RECORD(Type, CellIndices);

    // The first listed cell stands for the whole placement, so the list needs at least one entry.
    short AnchorIndex() const { return CellIndices.First(); }
};

}  // namespace Code

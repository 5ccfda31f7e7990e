#pragma once

#include "foundation/prelude.h"
#include "levels/data/arrow_direction.h"
#include "levels/data/vec2int.h"

namespace Code::VectorExtensions {

inline Vector2 FloatToVector2(float value) {
    return Vector2(value);
}

inline Vector2Int ToVector2Int(vec2int position) {
    return {position.x, position.y};
}

/// Sideways unless both are in one column; Up for the same cell.
constexpr ArrowDirection DirectionTo(vec2int from, vec2int to) {
    if (from.x == to.x) return to.y < from.y ? ArrowDirection::Down : ArrowDirection::Up;
    return to.x > from.x ? ArrowDirection::Right : ArrowDirection::Left;
}

}  // namespace Code::VectorExtensions

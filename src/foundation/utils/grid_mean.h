#pragma once

#include "foundation/prelude.h"

namespace Code::PositionExtensions {

/// The middle of some grid points; zero for none.
inline Vector2 Mean(const List<Vector2Int>& points) {
    Vector2 sum{0, 0};
    for (const Vector2Int point : points) sum += point;
    return sum / static_cast<float>(std::max(points.Count(), 1));
}

}  // namespace Code::PositionExtensions

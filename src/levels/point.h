#pragma once

#include "foundation/prelude.h"

namespace Code {

/// A cell of a level's grid, as a save keeps it. Converts to and from `Vector2Int`.
struct Point {
    int X = 0;
    int Y = 0;
    RECORD(X, Y);

    Point() = default;
    Point(int x, int y) : X(x), Y(y) {}
    Point(Vector2Int cell) : X(cell.x), Y(cell.y) {}
    operator Vector2Int() const { return {X, Y}; }

    bool operator==(const Point&) const = default;
    std::string ToString() const { return Format("({0},{1})", X, Y); }
};

}  // namespace Code

template <>
struct std::hash<Code::Point> {
    size_t operator()(const Code::Point& point) const {
        return static_cast<uint32_t>(point.X) * 397 ^ static_cast<uint32_t>(point.Y);
    }
};

#pragma once

#include <array>
#include <set>
#include <vector>

#include "levels/data/arrow_direction.h"
#include "levels/data/vec2int.h"

namespace Code {

using Cells = std::vector<vec2int>;
using CellSet = std::set<vec2int>;

inline constexpr std::array AllDirections = {ArrowDirection::Up, ArrowDirection::Down, ArrowDirection::Left,
                                             ArrowDirection::Right};

/// The next cell in one of the four directions.
inline vec2int Step(vec2int cell, ArrowDirection direction) {
    static constexpr std::array<vec2int, 4> ArrowToDeltas = {{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    const vec2int delta = ArrowToDeltas.at(static_cast<std::size_t>(direction));
    return {cell.x + delta.x, cell.y + delta.y};
}

inline ArrowDirection Opposite(ArrowDirection direction) {
    return static_cast<ArrowDirection>(static_cast<int>(direction) ^ 1);
}

/// The cells of a rectangle, row by row from the bottom.
inline Cells Block(vec2int corner, vec2int size) {
    Cells cells;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) cells.push_back({corner.x + x, corner.y + y});
    }
    return cells;
}

/// The extent of a board, and how its cells are numbered.
struct GridSize {
    int Width = 0;
    int Height = 0;

    int CellCount() const { return Width * Height; }
    bool Contains(vec2int cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < Width && cell.y < Height; }
    int IndexOf(vec2int cell) const { return cell.x + cell.y * Width; }
    vec2int CellAt(int index) const { return {index % Width, index / Width}; }
};

}  // namespace Code

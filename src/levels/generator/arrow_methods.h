#pragma once

#include <optional>

#include "levels/generator/board_random.h"
#include "levels/generator/grid.h"

namespace Code {

struct LevelData;

/// What the generator fills with arrows: one value a cell, -1 outside the picture.
struct LevelPixels {
    static constexpr int Outside = -1;

    int Width = 0;
    int Height = 0;
    std::vector<int> Pixels;
    std::vector<short> IntColors;  ///< not read by the generator
};

struct ArrowNode {
    vec2int Cell;
    Code::ArrowDirection ArrowDirection;
};

/// A board while it is being generated.
struct AllNodeData : GridSize {
    std::vector<std::optional<ArrowDirection>> Nodes;  // by cell index
    Cells EasterBasketBuffer;                          // the cells of the baskets, which no arrow may point at

    AllNodeData(int width, int height) : GridSize{width, height}, Nodes(static_cast<std::size_t>(width) * height) {}

    std::optional<ArrowDirection>& At(vec2int cell) { return Nodes.at(IndexOf(cell)); }
    std::optional<ArrowDirection> At(vec2int cell) const { return Nodes.at(IndexOf(cell)); }
    bool HasArrow(vec2int cell) const { return Contains(cell) && At(cell); }
    /// In order of cell index.
    Cells ArrowCells() const;
};

/// Fills a picture with arrows that can all be cleared. It is an authoring tool: the game never calls it.
namespace ArrowMethods {

/// Also places the baskets, eggs, ingredients and locked areas that the level asks for.
/// One seed always gives one board; after a failure, another seed may succeed.
bool FillLevelArrows(LevelData& levelData, int seed, const LevelPixels& levelPixels = {});

/// Gives random arrows to the cells in random order. Stops with false at a cell that no direction fits.
bool PlaceCells(Cells emptyPositions, AllNodeData& allNodeData, BoardRandom& random);
/// Whether a board that could be cleared still can with `start`, which it already holds.
/// Only a ring of arrows that block each other can prevent that, and it would run through the new one.
bool CanPlace(const ArrowNode& start, const AllNodeData& allNodeData);
/// The full test: takes free arrows off until none is left, and gives how many went. Those in `fixed` stay.
int CountClearable(AllNodeData allNodeData, const CellSet& fixed = {});

/// No arrows chase each other round in a ring that always turns the same way.
bool NoLoopsFound(const AllNodeData& allNodeData);
bool CheckLeftTurn(const ArrowNode& startNode, const AllNodeData& allNodeData);
bool CheckRightTurn(const ArrowNode& startNode, const AllNodeData& allNodeData);

/// Counts the rows and columns that have a gap between two of their cells.
void SetHoles(LevelData& levelData);

}  // namespace ArrowMethods
}  // namespace Code

/*
 * Generates a board of arrows from a picture and a seed, and writes it to the level.
 * FillLevelArrows drives the steps on one shared AllNodeData and one BoardRandom: baskets take
 * their cells first, arrows fill the rest one by one, and then eggs, ingredients and locked areas
 * are chosen among the placed arrows. The central rule is that no arrow may complete a ring of
 * arrows blocking each other, which a search along the arrows' rays checks at each placement. A
 * step that finds no room ends the run with false, before the level has been changed.
 */
#include "levels/generator/arrow_methods.h"

#include <algorithm>

#include "levels/data/level_data.h"
#include "levels/generator/baskets.h"
#include "levels/generator/blocked_areas.h"
#include "levels/measurement/count_holes_work.h"

namespace Code {

Cells AllNodeData::ArrowCells() const {
    Cells cells;
    for (int index = 0; index < CellCount(); ++index) {
        if (Nodes[index]) cells.push_back(CellAt(index));
    }
    return cells;
}

namespace ArrowMethods {
namespace {

using Turns = std::array<ArrowDirection, 4>;
// Indexed by the number of the direction being walked; the entry is the direction after the turn.
// Both tables therefore depend on the order of ArrowDirection and must change with it.
constexpr Turns RightTurns = {ArrowDirection::Right, ArrowDirection::Left, ArrowDirection::Up, ArrowDirection::Down};
constexpr Turns LeftTurns = {ArrowDirection::Left, ArrowDirection::Right, ArrowDirection::Down, ArrowDirection::Up};

/// Whether any cell from the one in front of the arrow to the edge passes the test.
template <class Test>
bool AnyOnRay(const ArrowNode& node, const GridSize& grid, Test test) {
    // Starts one step ahead, so the arrow's own cell is not tested. An arrow at the edge that
    // points outwards has an empty ray and gives false.
    for (vec2int cell = Step(node.Cell, node.ArrowDirection); grid.Contains(cell);
         cell = Step(cell, node.ArrowDirection)) {
        if (test(cell)) return true;
    }
    return false;
}

/// Follows the arrows in each other's way that `follows` accepts, and tells whether that leads back to the start.
template <class Follows>
bool LeadsBackTo(const ArrowNode& start, const AllNodeData& board, Follows follows) {
    // Marks cells already seen, so that an arrow is queued at most once and the search ends even
    // among rings that miss the start.
    std::vector<char> checked(board.CellCount());
    std::vector<ArrowNode> pending = {start};
    while (!pending.empty()) {
        // A copy, because the push in the lambda below may reallocate the list while the ray is
        // still being walked.
        const ArrowNode node = pending.back();
        pending.pop_back();
        const bool reachedStart = AnyOnRay(node, board, [&](vec2int cell) {
            const int index = board.IndexOf(cell);
            const auto& arrow = board.Nodes[index];
            if (!std::exchange(checked[index], true) && arrow && follows(node.ArrowDirection, *arrow))
                pending.push_back({cell, *arrow});
            // Stops at the start. For example, Right at (0,0), Up at (2,0), Left at (2,2) and Down
            // at (0,2) lead back to (0,0), so none of the four could ever leave.
            return cell == start.Cell;
        });
        if (reachedStart) return true;
    }
    return false;
}

bool CheckTurn(const ArrowNode& startNode, const AllNodeData& board, const Turns& turns) {
    // Negated: true means that no ring was found.
    return !LeadsBackTo(startNode, board, [&](ArrowDirection walking, ArrowDirection met) {
        return met == turns.at(static_cast<std::size_t>(walking));
    });
}

bool PlaceCell(vec2int cell, AllNodeData& board, BoardRandom& random) {
    // Relies on Draw taking the picked item out of the list, which is what ends this loop and the
    // one in PlaceCells.
    for (std::vector directions(AllDirections.begin(), AllDirections.end()); !directions.empty();) {
        const ArrowNode node{cell, random.Draw(directions)};
        // CanPlace expects the board to hold the arrow already. A direction that failed is
        // overwritten by the next one.
        board.At(cell) = node.ArrowDirection;
        if (CanPlace(node, board)) return true;
    }
    // Leaves the cell empty instead of holding the last direction that failed.
    board.At(cell).reset();
    return false;
}

Cells CellsToFill(const GridSize& grid, const LevelPixels& levelPixels) {
    Cells cells;
    // A pixel's index is used as the cell's index, so the picture must be laid out with the
    // board's width. An empty picture gives no cells.
    for (int index = 0; index < std::ssize(levelPixels.Pixels); ++index) {
        if (levelPixels.Pixels[index] != LevelPixels::Outside) cells.push_back(grid.CellAt(index));
    }
    return cells;
}

bool PlaceBaskets(Cells& emptyPositions, AllNodeData& board, BoardRandom& random, const LevelData& levelData) {
    // Ingredients are placed around the first basket alone, so they need exactly one basket, of 3
    // by 3.
    const bool isCauldron = levelData.EasterBasketsCount == 1 && levelData.EasterBasketSize == Vector2Int{3, 3};
    if (!levelData.HalloweenIngredients.IsEmpty() && !isCauldron) {
        Log::Error("Haloween baskets must be 3x3 and only one basket");
        return false;
    }
    if (!FillEasterBaskets(emptyPositions, board, random, levelData)) {
        Log::Error("Failed to find a place for basket");
        return false;
    }
    return true;
}

List<short> Indices(const GridSize& grid, const Cells& cells) {
    List<short> indices;
    // An index must fit in a short, at most 32767. A board of 181 by 181, whose last index is
    // 32760, still does.
    for (const vec2int cell : cells) indices.Add(static_cast<short>(grid.IndexOf(cell)));
    return indices;
}

/// What the baskets are filled with.
struct Filling {
    // With ingredients, this holds the first cell of each ingredient's block instead.
    Cells Eggs;
    List<HalloweenIngredientPlacement> Ingredients;
};

std::optional<Filling> PlaceFilling(const AllNodeData& board, BoardRandom& random, const LevelData& levelData) {
    if (levelData.HalloweenIngredients.IsEmpty()) {
        const auto eggs = FillEasterEggs(board, random, levelData);
        return eggs ? std::optional(Filling{*eggs, {}}) : std::nullopt;
    }
    const auto ingredients = FillHalloweenIngredients(board, random, levelData);
    if (!ingredients) return std::nullopt;
    Filling filling;
    // The blocks come in the order of the level's ingredients, so one index pairs the two lists.
    for (int index = 0; const Cells& cells : *ingredients) {
        filling.Eggs.push_back(cells.front());
        filling.Ingredients.Add({levelData.HalloweenIngredients[index++], Indices(board, cells)});
    }
    return filling;
}

void WriteBaskets(LevelData& levelData, const AllNodeData& board, const Filling& filling) {
    levelData.EasterBasketIndices = Indices(board, board.EasterBasketBuffer);
    levelData.EasterEggsIndices = Indices(board, filling.Eggs);
    levelData.HalloweenIngredientPlacements = filling.Ingredients;
    // The number of eggs per basket is an input and stays; with ingredients it becomes the number
    // of them.
    if (!filling.Ingredients.IsEmpty()) levelData.EasterBasketFillCount = filling.Ingredients.Count();
}

void WriteArrows(LevelData& levelData, const AllNodeData& board) {
    const Cells cells = board.ArrowCells();
    levelData.CellIndices = Indices(board, cells);
    levelData.CellArrowDirections.Clear();
    // Walks the same cells as CellIndices, so that entry i of both lists describes one arrow. The
    // Clear above keeps the arrows of an earlier run out.
    for (const vec2int cell : cells) levelData.CellArrowDirections.Add(static_cast<std::uint8_t>(*board.At(cell)));
    levelData.InitMovesInternal();
    // Reads CellIndices, so it must come after they are set.
    SetHoles(levelData);
}

}  // namespace

bool FillLevelArrows(LevelData& levelData, int seed, const LevelPixels& levelPixels) {
    // Every step draws from this one sequence. Reordering the steps, or adding a draw, changes the
    // board that a seed gives.
    BoardRandom random(seed);
    AllNodeData board(levelData.Width, levelData.Height);
    Cells emptyPositions = CellsToFill(board, levelPixels);
    // Must come before the arrows: it removes the basket cells from the list and tells CanPlace
    // where no arrow may point.
    if (levelData.UseEasterBaskets && !PlaceBaskets(emptyPositions, board, random, levelData)) return false;
    if (!PlaceCells(emptyPositions, board, random)) return false;

    // Without baskets this is an empty filling, not a missing one, so the check below lets it
    // pass.
    const auto filling = levelData.UseEasterBaskets ? PlaceFilling(board, random, levelData) : Filling{};
    if (!filling) return false;
    const auto blocked = levelData.UseBlockedAreas
                             ? FillBlockedAreas(board, random, levelData, levelData.ZoneDifficultyPercent)
                             : Cells{};
    if (!blocked) return false;

    // No step can fail from here on, so the results can go into the level.
    WriteArrows(levelData, board);
    if (levelData.UseEasterBaskets) WriteBaskets(levelData, board, *filling);
    if (levelData.UseBlockedAreas) levelData.BlockedAreaIndices = Indices(board, *blocked);
    return true;
}

bool PlaceCells(Cells emptyPositions, AllNodeData& allNodeData, BoardRandom& random) {
    while (!emptyPositions.empty()) {
        if (!PlaceCell(random.Draw(emptyPositions), allNodeData, random)) return false;
    }
    return true;
}

bool CanPlace(const ArrowNode& start, const AllNodeData& allNodeData) {
    // An arrow facing this one anywhere on its ray would block it for good, which is found here
    // without a search. Basket cells hold no arrow, so the ring search would not notice them.
    const bool isBarred = AnyOnRay(start, allNodeData, [&](vec2int cell) {
        return allNodeData.At(cell) == Opposite(start.ArrowDirection) ||
               std::ranges::count(allNodeData.EasterBasketBuffer, cell) > 0;
    });
    return !isBarred && !LeadsBackTo(start, allNodeData, [](ArrowDirection, ArrowDirection) { return true; });
}

int CountClearable(AllNodeData allNodeData, const CellSet& fixed) {
    Cells remaining = allNodeData.ArrowCells();
    // Fixed arrows leave this list but stay on the board, where they go on blocking others.
    std::erase_if(remaining, [&](vec2int cell) { return fixed.contains(cell); });
    const auto takeOff = [&](vec2int cell) {
        if (AnyOnRay({cell, *allNodeData.At(cell)}, allNodeData,
                     [&](vec2int ahead) { return allNodeData.HasArrow(ahead); }))
            return false;
        // Takes effect at once, so arrows tested later in the same pass may already be free.
        allNodeData.At(cell).reset();
        return true;
    };

    // Passes repeat until one takes nothing. Three arrows in a row that all point right, tested
    // from left to right, go one per pass, and a fourth pass ends the loop with 3. The order
    // cannot change the total, since removing an arrow never blocks another.
    int cleared = 0;
    while (const auto taken = std::erase_if(remaining, takeOff)) cleared += static_cast<int>(taken);
    return cleared;
}

bool NoLoopsFound(const AllNodeData& allNodeData) {
    // Tries each arrow as the start, once for each way of turning; a board without arrows passes.
    return std::ranges::all_of(allNodeData.ArrowCells(), [&](vec2int cell) {
        const ArrowNode node{cell, *allNodeData.At(cell)};
        return CheckLeftTurn(node, allNodeData) && CheckRightTurn(node, allNodeData);
    });
}

bool CheckLeftTurn(const ArrowNode& startNode, const AllNodeData& allNodeData) {
    return CheckTurn(startNode, allNodeData, LeftTurns);
}

bool CheckRightTurn(const ArrowNode& startNode, const AllNodeData& allNodeData) {
    return CheckTurn(startNode, allNodeData, RightTurns);
}

void SetHoles(LevelData& levelData) {
    // Runs the hole count directly on a batch of one board and reads the result from its first
    // entry.
    CountHolesWork work{{{.Width = levelData.Width, .Height = levelData.Height, .Cells = levelData.CellIndices}}};
    work.DoWork();
    levelData.RowsWithSpace = work.Data.First().RowsWithSpace;
    levelData.ColumnsWithSpace = work.Data.First().ColumnsWithSpace;
}

}  // namespace ArrowMethods
}  // namespace Code

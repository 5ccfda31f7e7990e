/*
 * Finds room for baskets and picks the arrows that carry their contents. FillEasterBaskets runs
 * before the arrows exist and appends each basket's cells to EasterBasketBuffer; the egg and
 * ingredient pickers run once the arrows are placed and read the basket corners back from that
 * buffer. All three draw random candidates, drop those that break a spacing rule, and report
 * failure when the candidates run out too early.
 */
#include "levels/generator/baskets.h"

#include <algorithm>
#include <numeric>

#include "levels/data/level_data.h"

namespace Code::ArrowMethods {
namespace {

/// A basket at this corner, and the cells within `margin` of it.
Cells BasketWithMargin(vec2int corner, Vector2Int size, int margin) {
    // A 3 by 3 basket at (4,4) with margin 1 gives the 5 by 5 block from (3,3) to (7,7). The cells
    // may lie off the board, so callers have to test them.
    return Block({corner.x - margin, corner.y - margin}, {size.x + 2 * margin, size.y + 2 * margin});
}

bool IsBasketIntersects(vec2int corner, const CellSet& used, Vector2Int basketSize, int notIntersectRadius) {
    // The radius is doubled so that no cell can be within the radius of two baskets. With radius
    // 2, a basket 4 cells away is refused and one 5 away accepted, which keeps the arrows around
    // each basket apart.
    return std::ranges::any_of(BasketWithMargin(corner, basketSize, 2 * notIntersectRadius),
                               [&](vec2int cell) { return used.contains(cell); });
}

int GetChebyshevDist(vec2int cell, vec2int corner, Vector2Int size) {
    // Gives 0 inside the basket, else the larger of the two axis distances. For a 3 by 3 basket at
    // (4,4), the cell (8,5) is 8 - 6 = 2 away.
    return std::max(
        {0, corner.x - cell.x, cell.x - (corner.x + size.x - 1), corner.y - cell.y, cell.y - (corner.y + size.y - 1)});
}

/// The arrows that are out of a basket's blast but still nearer to it than to any other.
Cells ArrowsAround(vec2int corner, const AllNodeData& allNodes, const LevelData& levelData) {
    Cells cells = allNodes.ArrowCells();
    std::erase_if(cells, [&](vec2int cell) {
        const int distance = GetChebyshevDist(cell, corner, levelData.EasterBasketSize);
        // With a blast radius of 1 and a spacing radius of 3, distances 2 and 3 remain. If the
        // spacing radius is not the larger one, nothing remains.
        return distance <= levelData.EasterBasketExplodeRadius || distance > levelData.EasterBasketNotIntersectRadius;
    });
    return cells;
}

std::optional<Cells> TryGetHalloweenIngredientCells(vec2int anchor, Vector2Int size, const AllNodeData& allNodes,
                                                    const CellSet& used) {
    const auto isOpen = [&](vec2int cell) { return allNodes.HasArrow(cell) && !used.contains(cell); };
    const Cells cells = Block(anchor, {size.x, size.y});
    // The side neighbours must be open too, which keeps a block off gaps, the board's edge and the
    // sides of other blocks; touching at a corner is allowed. Only the anchor is known to lie in
    // the ring around the basket.
    const bool fits = std::ranges::all_of(cells, [&](vec2int cell) {
        return isOpen(cell) && std::ranges::all_of(AllDirections, [&](auto side) { return isOpen(Step(cell, side)); });
    });
    return fits ? std::optional(cells) : std::nullopt;
}

std::vector<int> LargestFirst(const List<HalloweenIngredientType>& ingredients) {
    std::vector<int> order(ingredients.Count());
    std::iota(order.begin(), order.end(), 0);
    // Big blocks are hardest to fit, so they go first. Areas 1, 4 and 2 give the order 1, 2, 0;
    // equal areas keep the level's order.
    std::ranges::stable_sort(order, std::greater(), [&](int index) {
        const Vector2Int size = GetFieldSize(ingredients[index]);
        return size.x * size.y;
    });
    return order;
}

}  // namespace

bool FillEasterBaskets(Cells& emptyPositions, AllNodeData& allNodes, BoardRandom& random, const LevelData& levelData) {
    const Vector2Int size = levelData.EasterBasketSize;
    const CellSet toFill(emptyPositions.begin(), emptyPositions.end());
    Cells candidates;
    std::ranges::copy_if(emptyPositions, std::back_inserter(candidates), [&](vec2int corner) {
        // The basket's whole blast area must lie on cells to fill, which also rules out corners
        // too near the edge.
        return std::ranges::all_of(BasketWithMargin(corner, size, levelData.EasterBasketExplodeRadius),
                                   [&](vec2int cell) { return toFill.contains(cell); });
    });

    CellSet used;
    int placed = 0;
    while (placed < levelData.EasterBasketsCount && !candidates.empty()) {
        const vec2int corner = random.Draw(candidates);
        // A refused corner is not tried again: used cells only grow, so it could not fit later.
        if (IsBasketIntersects(corner, used, size, levelData.EasterBasketNotIntersectRadius)) continue;
        Cells basket = BasketWithMargin(corner, size, 0);
        // Puts the corner with the lowest x and y first, where FillEasterEggs looks for it. Each
        // basket takes one run of width times height cells in the buffer.
        std::ranges::sort(basket);
        std::ranges::copy(basket, std::back_inserter(allNodes.EasterBasketBuffer));
        used.insert(basket.begin(), basket.end());
        ++placed;
    }
    // Takes the basket cells out of the caller's list, so that no arrow is placed on them.
    std::erase_if(emptyPositions, [&](vec2int cell) { return used.contains(cell); });
    return placed == levelData.EasterBasketsCount;
}

std::optional<Cells> FillEasterEggs(const AllNodeData& allNodes, BoardRandom& random, const LevelData& levelData) {
    const int cellsPerBasket = levelData.EasterBasketSize.x * levelData.EasterBasketSize.y;
    Cells eggs;
    CellSet taken;
    for (int basket = 0; basket < levelData.EasterBasketsCount; ++basket) {
        Cells candidates = ArrowsAround(allNodes.EasterBasketBuffer.at(basket * cellsPerBasket), allNodes, levelData);
        // The target is a running total, as the eggs of all baskets share one list: with 3 per
        // basket, the second one fills up to 6.
        while (std::ssize(eggs) < (basket + 1) * levelData.EasterBasketFillCount) {
            if (candidates.empty()) return std::nullopt;
            // Cells taken for earlier baskets count as neighbours as well. Diagonal neighbours are
            // allowed.
            if (const vec2int cell = random.Draw(candidates); !HasNeighbourInSet(cell, taken)) {
                eggs.push_back(cell);
                taken.insert(cell);
            }
        }
    }
    return eggs;
}

std::optional<std::vector<Cells>> FillHalloweenIngredients(const AllNodeData& allNodes, BoardRandom& random,
                                                           const LevelData& levelData) {
    // Sized in advance, because the blocks are found by size but stored at their ingredient's own
    // index.
    std::vector<Cells> placements(levelData.HalloweenIngredients.Count());
    CellSet used;
    for (const int index : LargestFirst(levelData.HalloweenIngredients)) {
        const Vector2Int size = GetFieldSize(levelData.HalloweenIngredients[index]);
        // Built anew for each ingredient, since the draws below use the list up.
        Cells anchors = ArrowsAround(allNodes.EasterBasketBuffer.at(0), allNodes, levelData);
        std::optional<Cells> cells;
        while (!cells && !anchors.empty())
            cells = TryGetHalloweenIngredientCells(random.Draw(anchors), size, allNodes, used);
        if (!cells) return std::nullopt;
        used.insert(cells->begin(), cells->end());
        placements[index] = *cells;
    }
    return placements;
}

bool HasNeighbourInSet(vec2int position, const CellSet& set) {
    // Looks at the four sides only, not at the diagonals or the position itself.
    return std::ranges::any_of(AllDirections, [&](ArrowDirection side) { return set.contains(Step(position, side)); });
}

}  // namespace Code::ArrowMethods

/*
 * Chooses groups of arrows to lock and works out the unlock count of each group. FillBlockedAreas
 * asks one AreaFinder for an area per requested size; the finder remembers the areas it has given
 * out, so later ones keep clear of them. Each area starts as a random rectangle, is cut down to
 * usable arrows and grown to its exact size. UnlockCounts then simulates clearing the board with
 * the remaining areas still locked, which depends on the areas being stored in the order of their
 * sizes.
 */
#include "levels/generator/blocked_areas.h"

#include <algorithm>
#include <cmath>

#include "levels/data/level_data.h"
#include "levels/generator/baskets.h"

namespace Code::ArrowMethods {
namespace {

// Each attempt draws a new rectangle, so one centre can succeed after many failures.
constexpr int AttemptsPerCenter = 100;
// Bounds the growth: an area still more than 50 cells short after clipping is given up.
constexpr int MaxExpansions = 50;
constexpr int UnlockCountStep = 5;

/// The first and last arrow of every row and column.
CellSet BuildEdgePositions(const AllNodeData& board) {
    CellSet edges;
    const auto addEnds = [&](Cells line) {
        // Gaps are dropped first, so the ends follow the outline of the picture instead of the
        // board's border. A line with one arrow adds that arrow once.
        std::erase_if(line, [&](vec2int cell) { return !board.HasArrow(cell); });
        if (!line.empty()) edges.insert({line.front(), line.back()});
    };
    for (int y = 0; y < board.Height; ++y) addEnds(Block({0, y}, {board.Width, 1}));
    for (int x = 0; x < board.Width; ++x) addEnds(Block({x, 0}, {1, board.Height}));
    return edges;
}

/// Finds areas one after another, none of them touching an earlier one.
class AreaFinder {
public:
    // Keeps references to the board and the random source, which must outlive the finder. The
    // edges are computed once, so the arrows must not change during the search.
    AreaFinder(const AllNodeData& board, BoardRandom& random)
        : _board(board), _random(random), _edgePositions(BuildEdgePositions(board)) {}

    std::optional<Cells> GenerateBlockedArea(int targetSize) {
        Cells centers = _board.ArrowCells();
        // A centre next to an earlier area could only give an area that touches it. Edge arrows
        // are not used as centres, though the area must reach some of them.
        std::erase_if(centers, [this](vec2int cell) {
            return !IsOpen(cell) || IsNextToBlocked(cell) || _edgePositions.contains(cell);
        });
        while (!centers.empty()) {
            if (auto area = GenerateAreaFromCenter(_random.Draw(centers), targetSize)) {
                // Recorded before returning, so that the next search avoids these cells. A failed
                // search records nothing.
                _alreadyBlocked.insert(area->begin(), area->end());
                return area;
            }
        }
        return std::nullopt;
    }

private:
    std::optional<Cells> GenerateAreaFromCenter(vec2int center, int targetSize) {
        for (int attempt = 0; attempt < AttemptsPerCenter; ++attempt) {
            Cells area = RectangleAround(center, targetSize);
            std::erase_if(area, [this](vec2int cell) { return !IsOpen(cell); });
            // Can only shorten the list; an area that is too small is left for TryExpandArea to
            // grow.
            area.resize(std::min<std::size_t>(area.size(), targetSize));
            // Growth comes first because it changes the area that the two other tests judge. It
            // may also add cells next to an earlier area, which the last test refuses.
            if (TryExpandArea(area, targetSize) && IsTouchesEdge(area) &&
                std::ranges::none_of(area, [this](vec2int cell) { return IsNextToBlocked(cell); }))
                return area;
        }
        return std::nullopt;
    }

    Cells RectangleAround(vec2int center, int targetSize) {
        const float side = std::sqrt(static_cast<float>(targetSize));
        // For 16 cells the side is 4, so the width is at least max(3, 3) = 3 and its upper limit
        // is ceil(6) = 6.
        const int narrowest = std::max(targetSize < 20 ? 3 : 4, static_cast<int>(0.8f * side));
        const int width = _random.Next(narrowest, static_cast<int>(std::ceil(1.5f * side)));
        const int left = center.x - _random.Next(0, width);
        // Rounds up and adds a spare row to make up for cells lost to gaps: 16 cells at width 5
        // need 4 rows and get 5.
        const int height = (targetSize + width - 1) / width + 1;
        const int bottom = center.y - _random.Next(0, height);
        return Block({left, bottom}, {width, height});
    }

    bool TryExpandArea(Cells& area, int targetSize) {
        using enum ArrowDirection;
        // Adds one cell a round and rebuilds the frontier each time. An area that is already full
        // skips the loop and succeeds.
        for (int added = 0; added < MaxExpansions && std::ssize(area) < targetSize; ++added) {
            // A cell is listed once for each side that touches the area, which keeps the area compact.
            Cells frontier;
            for (const vec2int cell : area) {
                for (const ArrowDirection side : {Right, Left, Up, Down}) {
                    if (const vec2int next = Step(cell, side); IsOpen(next) && std::ranges::count(area, next) == 0)
                        frontier.push_back(next);
                }
            }
            // Closed in on all sides, so further rounds could not help.
            if (frontier.empty()) return false;
            area.push_back(_random.GetRandom(frontier));
        }
        return std::ssize(area) == targetSize;
    }

    bool IsTouchesEdge(const Cells& area) const {
        const auto onEdge = std::ranges::count_if(area, [this](vec2int cell) { return _edgePositions.contains(cell); });
        // Needs three tenths of the area, rounded up, but no more than 4 cells: 6 cells need 2, 10
        // need 3, and 20 need 4 instead of 6.
        return onEdge >= std::min<std::ptrdiff_t>((3 * std::ssize(area) + 9) / 10, 4);
    }

    bool IsOpen(vec2int cell) const { return _board.HasArrow(cell) && !_alreadyBlocked.contains(cell); }
    bool IsNextToBlocked(vec2int cell) const { return HasNeighbourInSet(cell, _alreadyBlocked); }

    const AllNodeData& _board;
    BoardRandom& _random;
    const CellSet _edgePositions;
    // The cells of all areas given out so far.
    CellSet _alreadyBlocked;
};

List<int> UnlockCounts(const AllNodeData& board, const Cells& blocked, const List<int>& sizes, float maxUnlockPercent) {
    List<int> counts;
    int count = 0;
    auto stillLocked = blocked.begin();
    for (const int size : sizes) {
        // The area whose count is being worked out is still locked here, together with those after
        // it.
        const int clearable = CountClearable(board, CellSet(stillLocked, blocked.end()));
        const auto more = static_cast<int>(std::floor(static_cast<float>(clearable - count) * maxUnlockPercent));
        // Rounds each rise down to a multiple of 5. With a factor of 0.5, 40 clearable arrows give
        // 20; if 57 are clearable next, 18 more becomes 15 and the count 35. A factor from 0 to 1
        // keeps the count within what can be cleared while the area is locked.
        count += more / UnlockCountStep * UnlockCountStep;
        counts.Add(count);
        // Moves past this area's cells. It works because each area has exactly the size that was
        // asked for.
        stillLocked += size;
    }
    return counts;
}

}  // namespace

std::optional<Cells> FillBlockedAreas(const AllNodeData& allNodes, BoardRandom& random, LevelData& levelData,
                                      float maxUnlockPercent) {
    Cells blocked;
    // An empty result means that nothing was asked for, unlike nullopt, which means failure.
    if (levelData.BlockedAreaSizes.IsEmpty()) return blocked;

    AreaFinder finder(allNodes, random);
    for (const int size : levelData.BlockedAreaSizes) {
        // A size below 2 fails the whole call.
        const auto area = size < 2 ? std::nullopt : finder.GenerateBlockedArea(size);
        if (!area) return std::nullopt;
        std::ranges::copy(*area, std::back_inserter(blocked));
    }
    // Reached once every area has been found, so a failure leaves the level's counts as they were.
    levelData.BlockedAreaUnlockCounts = UnlockCounts(allNodes, blocked, levelData.BlockedAreaSizes, maxUnlockPercent);
    return blocked;
}

}  // namespace Code::ArrowMethods

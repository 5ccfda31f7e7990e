/*
 * Solves each level as a chain of areas and measures how far apart they lie. For each record a
 * solver is filled with the level's arrows; it clears an area from a free arrow, then looks
 * outwards from that area for the next free one, until none is left. The steps share the solver's
 * map of remaining arrows, so each removal can open the way for others. The distances between
 * areas are then summed up in the record.
 */
#include "levels/measurement/count_difficulty_work.h"

#include "levels/position_extensions.h"

namespace Code {
namespace {

using PositionExtensions::AllNeighbours;

// Holds the arrows still on the board. An arrow is free when no other remaining arrow stands on
// the straight line from it to the edge.
class AreaSolver {
public:
    explicit AreaSolver(const CountDifficultyData& level) : _size(level.Width, level.Height) {
        const List<Vector2Int> steps{{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        for (int i = 0; i < level.CellIndices.Count(); ++i) {
            const int cell = level.CellIndices[i];
            // Cells are numbered row by row: at width 5, cell 7 is (2, 1). A direction outside 0
            // to 3 gets a zero step, so its ray never leaves its own cell and the arrow never
            // counts as free.
            _arrows.Set({cell % _size.x, cell / _size.x}, steps.GetOr(level.CellArrowDirections[i], {0, 0}));
        }
    }

    std::optional<Vector2Int> FirstFreeArrow() const {
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                if (CanRemove({x, y})) return Vector2Int(x, y);
            }
        }
        return std::nullopt;
    }

    /// Removes the arrow, and all that come free next to a removed one.
    List<Vector2Int> ClearArea(Vector2Int start) {
        List<Vector2Int> area;
        for (List<Vector2Int> queue{start}; !queue.IsEmpty();) {
            const Vector2Int cell = queue.RemoveFirst();
            // A blocked arrow is dropped here, but can be queued again when another of its
            // neighbours goes.
            if (!CanRemove(cell)) continue;
            _arrows.Remove(cell);
            area.Add(cell);
            for (const Vector2Int step : AllNeighbours) {
                if (_arrows.ContainsKey(cell + step) && !queue.Contains(cell + step)) queue.Add(cell + step);
            }
        }
        return area;
    }

    std::optional<Vector2Int> NearestFreeArrow(const List<Vector2Int>& area) const {
        HashSet<Vector2Int> reached;
        reached.AddRange(area);
        // The set is both the visited mark and the queue: walking it by index while it grows
        // relies on new cells going to the end. The search passes over empty cells and blocked
        // arrows alike, and counts a diagonal as one step.
        for (int i = 0; i < reached.Count(); ++i) {
            const Vector2Int cell = reached.ElementAt(i);
            if (CanRemove(cell)) return cell;
            for (const Vector2Int step : AllNeighbours) {
                if (IsInside(cell + step)) reached.Add(cell + step);
            }
        }
        return std::nullopt;
    }

private:
    bool IsInside(Vector2Int cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }

    bool CanRemove(Vector2Int arrow) const {
        const Vector2Int* step = _arrows.Find(arrow);
        if (!step) return false;
        for (Vector2Int cell = arrow + *step; IsInside(cell); cell += *step) {
            if (_arrows.ContainsKey(cell)) return false;
        }
        return true;
    }

    Vector2Int _size;
    /// The step of each arrow that is left.
    Dictionary<Vector2Int, Vector2Int> _arrows;
};

void Summarize(CountDifficultyData& level, List<float> distances) {
    if (distances.IsEmpty()) return;
    // The list is a copy, so sorting it leaves the caller's order alone.
    distances.Sort();
    for (const float distance : distances) level.DistancesSum += distance;

    const int last = distances.Count() - 1;
    level.DistancesAverage = level.DistancesSum / static_cast<float>(distances.Count());
    // For an even count this averages the middle two: 1, 2, 3, 10 give a median of 2.5, with 1 and
    // 3 as the quantiles.
    level.DistancesMedian = (distances[last / 2] + distances[(last + 1) / 2]) / 2;
    level.Distances25Quantile = distances[last / 4];
    level.Distances75Quantile = distances[last * 3 / 4];
}

void Calculate(CountDifficultyData& level) {
    AreaSolver solver(level);
    List<float> distances;
    level.TotalAreas = 0;
    // The count goes up after the last area too, so three areas give two distances.
    for (std::optional<Vector2Int> start = solver.FirstFreeArrow(); start; ++level.TotalAreas) {
        const List<Vector2Int> area = solver.ClearArea(*start);
        start = solver.NearestFreeArrow(area);
        if (start)
            distances.Add(std::ranges::min(area.Select([&](Vector2Int cell) { return Distance(cell, *start); })));
    }
    Summarize(level, distances);
}

}  // namespace

void CountDifficultyWork::DoWork() {
    for (CountDifficultyData& level : Data) Calculate(level);
}

}  // namespace Code

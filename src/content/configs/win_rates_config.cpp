/*
 * Loads the win rate of each level and estimates how hard a level is by simulating how it is
 * cleared. CalculateMedianComplexity puts the arrows on a Board and sweeps it until none remain.
 * Each sweep adds the share of arrows it removed to two lists, one kept in sweep order and one
 * sorted at the end for the median. A level that gets stuck returns a default result, whose Valid
 * is false.
 */
#include "content/configs/win_rates_config.h"

#include "content/configs/level_difficulty_info.h"
#include "levels/data/level_data.h"

namespace Code {
namespace {

// Indexed by the numeric value of an arrow's direction, so the order of the entries must match
// that enum.
const List<Vector2Int> DirectionDeltas{{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

/// The arrows of a level that have not been removed yet.
class Board {
public:
    // The board keeps a reference to the level, so the level must outlive it.
    explicit Board(const LevelData& level) : _level(level), _occupied(List<bool>::Filled(level.Width * level.Height)) {
        for (int arrow = 0; arrow < level.CellIndices.Count(); ++arrow) {
            _arrows.Add(arrow);
            _occupied[level.CellIndices[arrow]] = true;
        }
    }

    int Remaining() const { return _arrows.Count(); }

    /// Removes all arrows that are free now, and tells how many there were.
    int Sweep() {
        // The free arrows are all picked before a cell is cleared. An arrow that this sweep
        // unblocks therefore waits for the next one, and the result doesn't depend on the order of
        // the arrows.
        const List<int> freed = _arrows.Where([this](int arrow) { return IsFree(arrow); });
        for (const int arrow : freed) _occupied[_level.CellIndices[arrow]] = false;
        return _arrows.RemoveAll([this](int arrow) { return !_occupied[_level.CellIndices[arrow]]; });
    }

private:
    bool IsFree(int arrow) const {
        const int direction = static_cast<int>(_level.CellArrowDirections[arrow]);
        // An arrow whose direction isn't in the table has no path to check and counts as free.
        if (!DirectionDeltas.HasIndex(direction)) return true;
        const Vector2Int step = DirectionDeltas[direction];
        const int index = _level.CellIndices[arrow];
        // Cells are numbered row by row: with a width of 5, index 7 is x 2, y 1.
        const Vector2Int start(index % _level.Width, index / _level.Width);
        // Starts one step away, since the arrow's own cell is occupied and would block it.
        for (Vector2Int cell = start + step; Contains(cell); cell += step) {
            if (_occupied[cell.x + cell.y * _level.Width]) return false;
        }
        return true;
    }

    bool Contains(Vector2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _level.Width && cell.y < _level.Height;
    }

    const LevelData& _level;
    List<bool> _occupied;
    List<int> _arrows;
};

// Expects sorted input. Four values average indices 1 and 2; with three, both indices are 1, which
// gives the middle value itself.
float Median(const List<float>& sorted) {
    if (sorted.IsEmpty()) return 0;
    return (sorted[(sorted.Count() - 1) / 2] + sorted[sorted.Count() / 2]) / 2;
}

}  // namespace

void WinRatesConfig::Initialize(std::string_view text) {
    // A table value of 4550 is stored as 45.5.
    for (const auto& [level, rate] : ParseLevelTable(text)) LevelsWinRates.Set(level, static_cast<float>(rate) / 100);
}

ComplexityData WinRatesConfig::CalculateMedianComplexity(const LevelData& level) {
    ComplexityData complexity{.Valid = true};
    for (Board board(level); board.Remaining() > 0;) {
        const int total = board.Remaining();
        const int removed = board.Sweep();
        // No free arrow means that the rest block one another, and the loop would never end. The
        // steps gathered so far are dropped.
        if (removed == 0) return {};
        const float ratio = static_cast<float>(removed) / static_cast<float>(total);
        complexity.Steps.Add({removed, total, ratio});
        complexity.SortedSteps.Add(ratio);
    }
    complexity.SortedSteps.Sort();
    complexity.Median = Median(complexity.SortedSteps);
    return complexity;
}

}  // namespace Code

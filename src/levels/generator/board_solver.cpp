/*
 * Replays a level wave by wave to find out whether it can be emptied. The constructor turns big
 * arrows, long arrows and the remaining single cells into pieces, then notes on the cells what
 * else holds them back. `Solve` takes off the pieces that are free together and repeats until none
 * is left or none can move. The taken cells and the cleared count carry the state between waves.
 */
#include "levels/generator/board_solver.h"

#include <algorithm>

#include "levels/generator/arrow_methods.h"

namespace Code {
namespace {

/// Cells that leave together.
struct Piece {
    Cells Body;
    std::vector<ArrowNode> Fronts;
    bool NeedsEveryFront = true;  // a long arrow leaves through either end
};

class BoardSolver {
public:
    BoardSolver(const LevelData& level, const List<HardSecretCellData>& hardSecrets)
        : _level(level), _grid{level.Width, level.Height}, _cells(_grid.CellCount()) {
        // Linked and long pieces go first: they mark their cells as taken, and the loop over
        // single cells skips those.
        for (const CellLink& link : level.Links) AddBigArrow(link);
        for (const LongArrow& arrow : level.LongArrows) AddLongArrow(arrow);
        for (int id = 0; id < level.CellIndices.Count(); ++id) {
            if (const ArrowNode node = NodeOf(id); !IsTaken(node.Cell)) Add({{node.Cell}, {node}});
        }
        // Stages count from 0, so stage 2 needs three open sides; other cells keep 0 and pass at
        // once.
        for (const HardSecretCellData& secret : hardSecrets) _cells.at(secret.Cell).OpenSidesNeeded = secret.Stage + 1;
        MarkAreas();
    }

    std::optional<std::vector<int>> Solve() {
        std::vector<int> waves;
        while (!_pieces.empty()) {
            UnlockAreas();
            // All pieces are judged before one is removed, so a piece freed by this wave waits for
            // the next. `partition` moves the free ones to the back, ready to be erased together.
            const auto free = std::ranges::partition(_pieces, [this](const Piece& piece) { return !IsFree(piece); });
            if (free.empty()) return std::nullopt;
            waves.push_back(0);
            for (const Piece& piece : free) waves.back() += TakeOff(piece);
            _pieces.erase(free.begin(), free.end());
        }
        return waves;
    }

private:
    struct Cell {
        bool IsTaken = false;
        // -1 lies below any value of `_openAreas`, so a cell outside the areas is never locked.
        int Area = -1;
        int OpenSidesNeeded = 0;
    };

    ArrowNode NodeOf(int id) const {
        return {_grid.CellAt(_level.CellIndices[id]), static_cast<ArrowDirection>(_level.CellArrowDirections[id])};
    }

    void Add(Piece piece) {
        for (const vec2int cell : piece.Body) _cells.at(_grid.IndexOf(cell)).IsTaken = true;
        _pieces.push_back(std::move(piece));
    }

    void AddBigArrow(const CellLink& link) {
        Piece piece;
        for (const int id : link.LinkedCells) piece.Body.push_back(NodeOf(id).Cell);
        for (const int id : link.LinkedCells) {
            // A cell that points at another cell of the same piece is no front. In a 2 by 2 block
            // pointing up, just the two upper cells need a way out.
            if (const ArrowNode node = NodeOf(id);
                std::ranges::count(piece.Body, Step(node.Cell, node.ArrowDirection)) == 0)
                piece.Fronts.push_back(node);
        }
        Add(std::move(piece));
    }

    void AddLongArrow(const LongArrow& arrow) {
        Piece piece{{arrow.Positions.begin(), arrow.Positions.end()}, {}, false};
        if (arrow.HeadDirection != ArrowDirection::None)
            piece.Fronts.push_back({piece.Body.front(), arrow.HeadDirection});
        if (arrow.TailDirection != ArrowDirection::None)
            piece.Fronts.push_back({piece.Body.back(), arrow.TailDirection});
        Add(std::move(piece));
    }

    void MarkAreas() {
        int entry = 0;
        for (int area = 0; _level.UseBlockedAreas && area < _level.BlockedAreaSizes.Count(); ++area) {
            // `entry` runs on across the areas: sizes 3 and 2 give entries 0 to 2 to area 0, and 3
            // and 4 to area 1.
            for (const int end = entry + _level.BlockedAreaSizes[area]; entry < end; ++entry)
                _cells.at(_level.BlockedAreaIndices[entry]).Area = area;
        }
    }

    // Areas open in list order, by the total cleared so far. With counts 10 and 25, 12 cleared
    // cells open area 0 alone.
    void UnlockAreas() {
        const List<int>& counts = _level.BlockedAreaUnlockCounts;
        while (_openAreas < counts.Count() && _cleared >= counts[_openAreas]) ++_openAreas;
    }

    bool IsTaken(vec2int cell) const { return _grid.Contains(cell) && _cells[_grid.IndexOf(cell)].IsTaken; }

    bool CanBeTapped(vec2int position) const {
        const Cell& cell = _cells[_grid.IndexOf(position)];
        const auto isOpen = [&](ArrowDirection side) { return !IsTaken(Step(position, side)); };
        // A side off the grid counts as open, as `IsTaken` is false there.
        return cell.Area < _openAreas && std::ranges::count_if(AllDirections, isOpen) >= cell.OpenSidesNeeded;
    }

    bool HasFreePath(ArrowNode node) const {
        do node.Cell = Step(node.Cell, node.ArrowDirection);
        while (_grid.Contains(node.Cell) && !IsTaken(node.Cell));
        return !_grid.Contains(node.Cell);
    }

    bool IsFree(const Piece& piece) const {
        const auto isFree = [this](const ArrowNode& front) { return HasFreePath(front); };
        return (piece.NeedsEveryFront ? std::ranges::all_of(piece.Fronts, isFree)
                                      : std::ranges::any_of(piece.Fronts, isFree)) &&
               std::ranges::all_of(piece.Body, [this](vec2int cell) { return CanBeTapped(cell); });
    }

    int TakeOff(const Piece& piece) {
        for (const vec2int cell : piece.Body) _cells[_grid.IndexOf(cell)].IsTaken = false;
        const auto count = static_cast<int>(piece.Body.size());
        _cleared += count;
        return count;
    }

    const LevelData& _level;
    const GridSize _grid;
    std::vector<Cell> _cells;
    std::vector<Piece> _pieces;
    int _cleared = 0;
    int _openAreas = 0;
};

}  // namespace

std::optional<std::vector<int>> ClearInWaves(const LevelData& level, const List<HardSecretCellData>& hardSecrets) {
    return BoardSolver(level, hardSecrets).Solve();
}

}  // namespace Code

/*
 * Turns plain cells of a level into special arrows and hard secrets by trial. The `Add` methods
 * draw random cells and propose something at each; the `Try` methods record the proposal, have the
 * whole board played with `ClearInWaves`, and take it back if the board gets stuck. `_plainIds`
 * holds the cells still unused and shrinks with every success, so earlier additions limit what
 * fits later.
 */
#include "levels/generator/special_arrows.h"

#include <algorithm>
#include <ranges>

#include "levels/generator/board_solver.h"

namespace Code {
namespace {

constexpr int Rounds = 8;

}  // namespace

SpecialArrows::SpecialArrows(LevelData& level, int seed)
    : _level(level), _grid{level.Width, level.Height}, _random(seed) {
    for (int id = 0; id < level.CellIndices.Count(); ++id) _plainIds[_grid.CellAt(level.CellIndices[id])] = id;
    for (const short egg : level.EasterEggsIndices) _plainIds.erase(_grid.CellAt(egg));
}

bool SpecialArrows::AddBigArrows(int count) {
    return AddAtRandomCells(count, [this](vec2int corner) {
        // One block in three is 3 by 3. A block that runs over the edge fails in `ArePlain`, since
        // cells off the board have no id.
        const int side = _random.Next(0, 3) == 0 ? 3 : 2;
        return TryLink(Block(corner, {side, side}));
    });
}

bool SpecialArrows::AddDoubleArrows(int count) {
    return AddAtRandomCells(count, [this](vec2int corner) {
        return TryLink(Block(corner, _random.Next(0, 2) == 0 ? vec2int{2, 1} : vec2int{1, 2}));
    });
}

bool SpecialArrows::AddLongArrows(int count) {
    return AddAtRandomCells(count, [this](vec2int head) {
        const ArrowDirection direction = AllDirections[_random.Next(0, 4)];
        // Walking off against the arrow's direction puts the body behind the head. Lengths from 4
        // to 8 are drawn, and a walk cut short below 4 is refused.
        const Cells cells = Wander(head, Opposite(direction), _random.Next(4, 9));
        return cells.size() >= 4 && TryLongArrow(cells, direction, ArrowDirection::None);
    });
}

bool SpecialArrows::AddStraightArrows(int count) {
    return AddAtRandomCells(count, [this](vec2int head) {
        const int length = _random.Next(3, 7);
        if (_random.Next(0, 2) == 0)
            return TryLongArrow(Block(head, {length, 1}), ArrowDirection::Left, ArrowDirection::Right);
        return TryLongArrow(Block(head, {1, length}), ArrowDirection::Down, ArrowDirection::Up);
    });
}

bool SpecialArrows::AddHardSecrets(int count) {
    return AddAtRandomCells(count, [this](vec2int cell) { return TryHardSecret(cell); });
}

bool SpecialArrows::AddAtRandomCells(int count, const std::function<bool(vec2int)>& tryAt) {
    for (int round = 0; round < Rounds; ++round) {
        const auto plain = std::views::keys(_plainIds);
        // The bag is a copy because a success erases from `_plainIds`. Cells used up meanwhile are
        // still drawn, and the try refuses them.
        for (Cells bag(plain.begin(), plain.end()); count > 0 && !bag.empty();) count -= tryAt(_random.Draw(bag));
    }
    // What was added stays in place even when the count is not reached.
    return count == 0;
}

bool SpecialArrows::TryLink(const Cells& cells) {
    if (!ArePlain(cells)) return false;
    CellLink link;
    for (const vec2int cell : cells) link.LinkedCells.Add(_plainIds.at(cell));
    const auto directionsBefore = _level.CellArrowDirections;
    const auto direction = static_cast<std::uint8_t>(_random.Next(0, 4));
    for (const int id : link.LinkedCells) _level.CellArrowDirections[id] = direction;

    _level.Links.Add(link);
    if (TakeIfClearable(cells)) return true;
    _level.Links.RemoveLast();
    _level.CellArrowDirections = directionsBefore;
    return false;
}

bool SpecialArrows::TryLongArrow(const Cells& cells, ArrowDirection head, ArrowDirection tail) {
    if (!ArePlain(cells)) return false;
    _level.LongArrows.Add({head, tail, {}, tail != ArrowDirection::None}).Positions.AddRange(cells);
    if (TakeIfClearable(cells)) return true;
    _level.LongArrows.RemoveLast();
    return false;
}

bool SpecialArrows::TryHardSecret(vec2int cell) {
    Cells cross = {cell};
    // All four neighbours must be plain, which keeps secrets off the edge and from touching side
    // by side; only the middle cell is used up.
    for (const ArrowDirection side : AllDirections) cross.push_back(Step(cell, side));
    if (!ArePlain(cross)) return false;
    _hardSecrets.Add({static_cast<short>(_grid.IndexOf(cell)), _random.Next(0, 3)});
    if (TakeIfClearable({cell})) return true;
    _hardSecrets.RemoveLast();
    return false;
}

Cells SpecialArrows::Wander(vec2int start, ArrowDirection direction, int length) {
    Cells cells = {start};
    while (std::ssize(cells) < length) {
        const vec2int next = Step(cells.back(), direction);
        if (!_plainIds.contains(next) || std::ranges::count(cells, next) > 0) break;
        cells.push_back(next);
        // A draw of the reverse is ignored, so the walk goes straight on in two of four cases and
        // never doubles back.
        if (const ArrowDirection turn = AllDirections[_random.Next(0, 4)]; turn != Opposite(direction))
            direction = turn;
    }
    return cells;
}

bool SpecialArrows::ArePlain(const Cells& cells) const {
    return std::ranges::all_of(cells, [this](vec2int cell) { return _plainIds.contains(cell); });
}

bool SpecialArrows::TakeIfClearable(const Cells& cells) {
    if (!ClearInWaves(_level, _hardSecrets)) return false;
    for (const vec2int cell : cells) _plainIds.erase(cell);
    return true;
}

}  // namespace Code

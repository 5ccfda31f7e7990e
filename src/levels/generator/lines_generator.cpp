/*
 * Makes a board of winding arrows from a shape and judges it by playing it. `Builder` visits the
 * filled cells roughly from the middle outwards, starts an arrow wherever head and neck fit, then
 * lengthens tails into the gaps. Two tables by cell, the owner and the last way out across it,
 * make sure that the arrows can leave in reverse order of placing. `GenerateLinesBoard` then has
 * `ClearLinesInWaves` take the board apart, and turns it down if it covers too little or opens up
 * too easily.
 */
#include "levels/generator/lines_generator.h"

#include <algorithm>
#include <array>

#include "levels/generator/board_random.h"

namespace Code::Lines {
namespace {

// By `ArrowDirection`: up, down, left, right.
constexpr std::array<std::array<int, 2>, 4> Steps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

/// Builds the board backwards: the first arrow placed is the last to leave. An arrow's way out may only cross cells
/// that arrows placed after it will take, since those leave before it.
class Builder {
public:
    // `Area()` reads `_shape`, so `_shape` has to stay declared ahead of the two tables that are
    // sized with it.
    Builder(const LinesShape& shape, int seed, const LinesGeneratorSettings& settings)
        : _shape(shape), _random(seed), _settings(settings), _owner(Area(), -1), _lastRay(Area(), -1) {}

    LinesGameplayData Build() {
        for (const Cell cell : InsideOut()) {
            if (IsFree(cell)) TryArrowAt(cell);
        }
        AttachLeftovers();
        return Board();
    }

private:
    int Area() const { return _shape.Width * _shape.Height; }
    int Index(Cell cell) const { return cell.x + cell.y * _shape.Width; }
    bool OnGrid(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _shape.Width && cell.y < _shape.Height;
    }
    // `IsFilled` is false off the grid, and asking it first keeps `_owner` from being indexed
    // there.
    bool IsFree(Cell cell) const { return _shape.IsFilled(cell.x, cell.y) && _owner[Index(cell)] < 0; }
    static Cell Step(Cell cell, int direction, int times = 1) {
        return {cell.x + Steps[direction][0] * times, cell.y + Steps[direction][1] * times};
    }

    /// Cells from the middle of the shape outwards, shuffled within each ring, so that the outer arrows, which are
    /// placed last and leave first, have their way out over the inner ones.
    std::vector<Cell> InsideOut() {
        const float cx = (_shape.Width - 1) / 2.0f;
        const float cy = (_shape.Height - 1) / 2.0f;
        std::vector<std::pair<float, Cell>> cells;
        for (int y = 0; y < _shape.Height; ++y) {
            for (int x = 0; x < _shape.Width; ++x) {
                if (!_shape.IsFilled(x, y)) continue;
                const float ring = std::max(std::abs(x - cx), std::abs(y - cy));
                // The draw adds 0 to 2.99 to the distance, so nearby rings mix as well: a cell at
                // distance 0 that draws 2.50 comes after one at distance 2 that draws 0.10.
                cells.push_back({ring + static_cast<float>(_random.Next(0, 300)) / 100.0f, {x, y}});
            }
        }
        std::ranges::stable_sort(cells, {}, [](const auto& entry) { return entry.first; });
        std::vector<Cell> order;
        order.reserve(cells.size());
        for (const auto& [_, cell] : cells) order.push_back(cell);
        return order;
    }

    /// The way out from a head is free of every arrow placed so far.
    bool RayIsFree(Cell head, int direction) const {
        for (Cell cell = Step(head, direction); OnGrid(cell); cell = Step(cell, direction)) {
            if (_owner[Index(cell)] >= 0) return false;
        }
        return true;
    }

    // `along` counts the steps from head to cell in the arrow's direction. With the head at (2, 2)
    // pointing right, (5, 2) gives 3 and matches, (5, 3) also gives 3 but is one row off, and (1,
    // 2) gives -1 and lies behind.
    bool OnRay(Cell head, int direction, Cell cell) const {
        const int dx = cell.x - head.x;
        const int dy = cell.y - head.y;
        const int along = dx * Steps[direction][0] + dy * Steps[direction][1];
        return along > 0 && dx == Steps[direction][0] * along && dy == Steps[direction][1] * along;
    }

    /// A cell may join an arrow unless the way out of a later arrow, or of its own head, crosses it.
    bool CanJoin(Cell cell, int arrow) const {
        // An arrow with a higher number leaves while this one is still in place, so its way must
        // stay clear. The way of a lower number may be covered: if arrow 5 was the last whose way
        // crosses the cell, arrow 3 may not take it, but arrow 7 may.
        if (!IsFree(cell) || _lastRay[Index(cell)] > arrow) return false;
        const auto& body = _arrows[arrow];
        return !OnRay(body.Cells.back(), body.Direction, cell) &&
               std::ranges::find(body.Cells, cell) == body.Cells.end();
    }

    void TryArrowAt(Cell head) {
        std::vector<int> directions{0, 1, 2, 3};
        while (!directions.empty()) {
            // Drawing takes the direction out of the bag, so each is tried at most once. A head
            // for which none fits stays free, and a later arrow or `AttachLeftovers` may still
            // take it.
            const int direction = _random.Draw(directions);
            // The neck lies behind the head, which makes the arrow point along its last step.
            const Cell neck = Step(head, direction, -1);
            if (!RayIsFree(head, direction) || !IsFree(neck)) continue;
            const int arrow = static_cast<int>(_arrows.size());
            _arrows.push_back({{head}, direction});
            Take(head, arrow);
            if (!CanJoin(neck, arrow)) {
                Drop(arrow);
                continue;
            }
            Grow(arrow, neck);
            MarkRay(arrow);
            return;
        }
    }

    /// Walks back from the neck through free cells, turning often, to a length drawn for this arrow.
    void Grow(int arrow, Cell neck) {
        auto& cells = _arrows[arrow].Cells;
        cells.insert(cells.begin(), neck);
        Take(neck, arrow);
        // The upper bound is exclusive, hence the + 1. Head and neck are in place already, so an
        // arrow never gets shorter than two cells, whatever is drawn.
        const int length = _random.Next(_settings.MinLength, _settings.MaxLength + 1);
        int heading = _arrows[arrow].Direction;
        while (static_cast<int>(cells.size()) < length) {
            std::vector<int> ways;
            for (int way = 0; way < 4; ++way) {
                // Headings run from tail to head, so a new tail lies one step against `way`.
                if (CanJoin(Step(cells.front(), way, -1), arrow)) ways.push_back(way);
            }
            if (ways.empty()) break;
            // Going straight on is allowed, but a turn is likelier, so that arrows wind.
            const bool canGoStraight = std::ranges::find(ways, heading) != ways.end();
            std::vector<int> turns = ways;
            std::erase(turns, heading);
            // When both are open, going straight on has one chance in three. With no turn open,
            // `ways` holds just the old heading, which is kept.
            if (!turns.empty() && !(canGoStraight && _random.Next(0, 3) == 0)) heading = _random.GetRandom(turns);
            const Cell tail = Step(cells.front(), heading, -1);
            cells.insert(cells.begin(), tail);
            Take(tail, arrow);
        }
    }

    void MarkRay(int arrow) {
        const auto& body = _arrows[arrow];
        for (Cell cell = Step(body.Cells.back(), body.Direction); OnGrid(cell); cell = Step(cell, body.Direction)) {
            _lastRay[Index(cell)] = std::max(_lastRay[Index(cell)], arrow);
        }
    }

    void Take(Cell cell, int arrow) { _owner[Index(cell)] = arrow; }

    void Drop(int arrow) {
        for (const Cell cell : _arrows[arrow].Cells) _owner[Index(cell)] = -1;
        _arrows.pop_back();
    }

    /// A cell that no new arrow could start from lengthens the tail of an arrow next to it, where that is allowed.
    void AttachLeftovers() {
        for (bool grew = true; grew;) {
            grew = false;
            for (int arrow = 0; arrow < static_cast<int>(_arrows.size()); ++arrow) {
                auto& cells = _arrows[arrow].Cells;
                for (int way = 0; way < 4; ++way) {
                    const Cell tail = Step(cells.front(), way);
                    // Leftovers may exceed the usual limit by two: with `MaxLength` 8, an arrow
                    // stops at 10 cells. `cells.front()` moves with each gain, so one arrow can
                    // gain several cells in a pass.
                    if (static_cast<int>(cells.size()) >= _settings.MaxLength + 2 || !CanJoin(tail, arrow)) continue;
                    cells.insert(cells.begin(), tail);
                    Take(tail, arrow);
                    grew = true;
                }
            }
        }
    }

    LinesGameplayData Board() const {
        LinesGameplayData board;
        board.LevelWidth = _shape.Width;
        board.LevelHeight = _shape.Height;
        board.ArrowCount = static_cast<int>(_arrows.size());
        for (const auto& arrow : _arrows) {
            board.HeadDirections.Add(static_cast<std::uint8_t>(arrow.Direction));
            board.ArrowLengths.Add(static_cast<int>(arrow.Cells.size()));
            // Read before the cells are added, so it is the index of the arrow's tail: arrows of 3
            // and 4 cells get offsets 0 and 3.
            board.ElementOffsets.Add(board.Positions.Count());
            for (const Cell cell : arrow.Cells) {
                board.Positions.Add({cell.x, cell.y});
                board.PixelIndices.Add(Index(cell));
                board.Colors.Add(_shape.Colors[Index(cell)]);
            }
        }
        return board;
    }

    struct Arrow {
        std::vector<Cell> Cells;  // tail first
        int Direction;
    };

    const LinesShape& _shape;
    BoardRandom _random;
    LinesGeneratorSettings _settings;
    std::vector<int> _owner;    // by cell, the arrow on it
    std::vector<int> _lastRay;  // by cell, the last arrow whose way out crosses it
    std::vector<Arrow> _arrows;
};

int CoveredCount(const LinesShape& shape) {
    return static_cast<int>(std::ranges::count_if(shape.Colors, [](std::uint32_t color) { return color != 0; }));
}

}  // namespace

std::optional<LinesGameplayData> GenerateLinesBoard(const LinesShape& shape, int seed,
                                                    const LinesGeneratorSettings& settings) {
    LinesGameplayData board = Builder(shape, seed, settings).Build();
    board.Seed = seed;
    // Nine tenths of the shape must be covered, reckoned in whole numbers: of 50 cells, 45 pass
    // (450 against 450) and 44 fail (440 against 450).
    if (board.ArrowCount == 0 || board.PixelIndices.Count() * 10 < CoveredCount(shape) * 9) return std::nullopt;

    const auto waves = ClearLinesInWaves(board);
    // Each wave takes at least one arrow, so two arrows can't make three waves; a small board
    // needs no more waves than it has arrows.
    if (!waves || static_cast<int>(waves->size()) < std::min(settings.MinWaves, board.ArrowCount)) return std::nullopt;
    // With the default share, a board of 10 arrows may start with 5 of them free, but not with 6.
    if (board.ArrowCount > 2 && waves->front() > board.ArrowCount * settings.MostFreeAtStart) return std::nullopt;
    return board;
}

bool IsWellFormed(const LinesGameplayData& board) {
    const int area = board.LevelWidth * board.LevelHeight;
    const int count = board.ArrowCount;
    if (board.LevelWidth <= 0 || board.LevelHeight <= 0 || count <= 0) return false;
    if (board.HeadDirections.Count() != count || board.ArrowLengths.Count() != count ||
        board.ElementOffsets.Count() != count || board.Colors.Count() != board.PixelIndices.Count()) {
        return false;
    }
    for (const int index : board.PixelIndices) {
        if (index < 0 || index >= area) return false;
    }
    // Shared by all arrows, so it catches an arrow that crosses itself as well as two that
    // overlap.
    std::vector<bool> taken(area);
    for (int arrow = 0; arrow < count; ++arrow) {
        const int first = board.ElementOffsets[arrow];
        const int length = board.ArrowLengths[arrow];
        // Subtracting `length` from the count, rather than adding it to `first`, can't overflow. A
        // direction above 3 would index past the end of `Steps`.
        if (board.HeadDirections[arrow] > 3 || length < 2 || first < 0 || first > board.Positions.Count() - length) {
            return false;
        }
        for (int k = 0; k < length; ++k) {
            const vec2int cell = board.Positions[first + k];
            if (cell.x < 0 || cell.y < 0 || cell.x >= board.LevelWidth || cell.y >= board.LevelHeight) return false;
            if (taken[cell.x + cell.y * board.LevelWidth]) return false;
            taken[cell.x + cell.y * board.LevelWidth] = true;
            if (k == 0) continue;
            const vec2int before = board.Positions[first + k - 1];
            if (std::abs(cell.x - before.x) + std::abs(cell.y - before.y) != 1) return false;
        }
    }
    return true;
}

std::optional<std::vector<int>> ClearLinesInWaves(const LinesGameplayData& board) {
    if (!IsWellFormed(board)) return std::nullopt;
    const int width = board.LevelWidth;
    std::vector<int> owner(static_cast<std::size_t>(width) * board.LevelHeight, -1);
    for (int arrow = 0; arrow < board.ArrowCount; ++arrow) {
        for (int k = 0; k < board.ArrowLengths[arrow]; ++k) {
            const vec2int cell = board.Positions[board.ElementOffsets[arrow] + k];
            owner[cell.x + cell.y * width] = arrow;
        }
    }
    const auto isFree = [&](int arrow) {
        const vec2int head = board.Positions[board.ElementOffsets[arrow] + board.ArrowLengths[arrow] - 1];
        const auto& step = Steps[board.HeadDirections[arrow]];
        for (Cell cell{head.x + step[0], head.y + step[1]};
             cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < board.LevelHeight;
             cell = {cell.x + step[0], cell.y + step[1]}) {
            if (owner[cell.x + cell.y * width] >= 0) return false;
        }
        return true;
    };

    std::vector<bool> gone(board.ArrowCount);
    std::vector<int> waves;
    for (int left = board.ArrowCount; left > 0;) {
        std::vector<int> leaving;
        // Gathered before any arrow is removed, so that one uncovered in this round counts for the
        // next.
        for (int arrow = 0; arrow < board.ArrowCount; ++arrow) {
            if (!gone[arrow] && isFree(arrow)) leaving.push_back(arrow);
        }
        // Arrows that block each other, such as two in one row with their heads face to face,
        // never come free.
        if (leaving.empty()) return std::nullopt;
        for (const int arrow : leaving) {
            gone[arrow] = true;
            for (int k = 0; k < board.ArrowLengths[arrow]; ++k) {
                const vec2int cell = board.Positions[board.ElementOffsets[arrow] + k];
                owner[cell.x + cell.y * width] = -1;
            }
        }
        waves.push_back(static_cast<int>(leaving.size()));
        left -= static_cast<int>(leaving.size());
    }
    return waves;
}

}  // namespace Code::Lines

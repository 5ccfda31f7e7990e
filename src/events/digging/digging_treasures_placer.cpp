/*
 * Turns a seed into a fixed run of numbers and uses them to lay rectangles on a grid. SetField has
 * to come first, as it creates the generator and sizes the grid that PlaceTreasure fills. Each
 * PlaceTreasure call carries on from the generator's last state, so the same layout needs the same
 * seed, field size and order of treasure sizes.
 */
#include "events/digging/digging_treasures_placer.h"

#include <cstdlib>

#include "engine/core/random.h"

namespace Code {
namespace {

int Minus(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int Plus(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int Wrapped(int value) {
    return value < 0 ? Plus(value, SubtractiveRandom::M) : value;
}

}  // namespace

REGISTER_SERVICE(DiggingEventTreasuresPlacer);

SubtractiveRandom::SubtractiveRandom(int seed) {
    // The smallest int has no positive counterpart, so std::abs cannot be used on it.
    const int magnitude = seed == std::numeric_limits<int>::min() ? M : std::abs(seed);
    int mj = Minus(161803398, magnitude);
    _table[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // Steps of 21 modulo 55 reach each slot from 1 to 54 once: 21, 42, 8 and so on. Slot 0
        // stays unused.
        const int ii = 21 * i % 55;
        _table[static_cast<size_t>(ii)] = mk;
        mk = Wrapped(Minus(mj, mk));
        mj = _table[static_cast<size_t>(ii)];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            int& entry = _table[static_cast<size_t>(i)];
            entry = Wrapped(Minus(entry, _table[static_cast<size_t>(1 + (i + 30) % 55)]));
        }
    }
}

int SubtractiveRandom::Next() {
    if (++_first >= 56) _first = 1;
    if (++_second >= 56) _second = 1;
    int r = Minus(_table[static_cast<size_t>(_first)], _table[static_cast<size_t>(_second)]);
    if (r == M) r = M - 1;
    if (r < 0) r = Plus(r, M);
    _table[static_cast<size_t>(_first)] = r;
    return r;
}

int SubtractiveRandom::Next(int n) {
    return static_cast<int>(static_cast<double>(Next()) * (1.0 / M) * n);
}

void DiggingEventTreasuresPlacer::SetField(Vector2Int size, int seed) {
    // Any integer in [-2147483648, 2147483647): a drawn seed is never the one that asks for a new seed.
    if (seed == NoSeed) seed = Random::Range(std::numeric_limits<int>::min(), NoSeed);
    Seed = seed;
    _random.emplace(seed);
    _size = size;
    _grid = List<char>::Filled(std::max(0, size.x * size.y), 0);
}

bool DiggingEventTreasuresPlacer::CanPlaceAt(Vector2Int start, Vector2Int size) const {
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            const int x = start.x + i, y = start.y + j;
            // Columns lie one after another: on a field 5 high, cell (2, 3) is 2 * 5 + 3 = 13. The
            // bounds are tested first, so the index is valid.
            if (x < 0 || y < 0 || x >= _size.x || y >= _size.y || _grid[x * _size.y + y]) return false;
        }
    }
    return true;
}

void DiggingEventTreasuresPlacer::Shuffle(List<Vector2Int>& list) {
    for (int k = list.Count(); k > 1;) {
        const int j = _random->Next(k);
        --k;
        std::swap(list[j], list[k]);
    }
}

bool DiggingEventTreasuresPlacer::PlaceTreasure(Vector2Int size, List<Vector2Int>& cells) {
    cells.Clear();
    List<Vector2Int> candidates;
    for (int x = 0; x <= _size.x - size.x; ++x) {
        for (int y = 0; y <= _size.y - size.y; ++y) candidates.Add({x, y});
    }
    // The starts are shuffled before occupied ones are skipped, so the number of draws depends on
    // the sizes alone: a 2 by 1 treasure on a 5 by 5 field has 4 * 5 = 20 starts and takes 19
    // draws.
    Shuffle(candidates);
    for (const Vector2Int start : candidates) {
        if (!CanPlaceAt(start, size)) continue;
        for (int i = 0; i < size.x; ++i) {
            for (int j = 0; j < size.y; ++j) {
                _grid[(start.x + i) * _size.y + start.y + j] = 1;
                cells.Add({start.x + i, start.y + j});
            }
        }
        return true;
    }
    return false;
}

}  // namespace Code

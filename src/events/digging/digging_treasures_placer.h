#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// The seeded subtractive generator that places treasures. A saved seed must give the same placement on every
/// device and in every version, so it is written out here, with its subtractions wrapping at 32 bits.
class SubtractiveRandom {
public:
    static constexpr int M = std::numeric_limits<int>::max();

    explicit SubtractiveRandom(int seed);
    /// In [0, M).
    int Next();
    /// In [0, n), for n of 1 or more.
    int Next(int n);

private:
    std::array<int, 56> _table{};
    int _first = 0;
    int _second = 21;
};

/// Places a field's treasures on free cells, the same way every time for the same seed.
class DiggingEventTreasuresPlacer : public Service {
public:
    /// Asks for a new seed.
    static constexpr int NoSeed = std::numeric_limits<int>::max();

    int Seed = NoSeed;

    /// Draws a new seed for `NoSeed`, and empties the grid.
    void SetField(Vector2Int size, int seed);
    /// Marks and gives the cells of one treasure, or false when it fits nowhere.
    bool PlaceTreasure(Vector2Int size, List<Vector2Int>& cells);
    bool CanPlaceAt(Vector2Int start, Vector2Int size) const;
    void Shuffle(List<Vector2Int>& list);

private:
    Vector2Int _size{0, 0};
    List<char> _grid;
    std::optional<SubtractiveRandom> _random;
};

}  // namespace Code

#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(BombCellState, Empty, ToRemove, Start);

struct BombCellPattern {
    Code::BombCellState BombCellState{};

    RECORD(BombCellState);
};

/// How a bomb explodes.
struct BombBoosterConfigData {
    float Delay = 0.5f;
    /// The cells that are cleared, as offsets from the bomb.
    List<Vector2Int> DeltaPattern;

    // Drawing aids for the pattern, which the game does not read.
    Vector2Int StartPositionInMap{};
    List<List<BombCellPattern>> BombPatternMap;
    List<List<BombCellState>> BombPatternMapReversed;

    RECORD(Delay, DeltaPattern, StartPositionInMap, BombPatternMap, BombPatternMapReversed);
};

}  // namespace Code

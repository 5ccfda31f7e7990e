#pragma once

#include "foundation/prelude.h"

namespace Code {

struct CountDifficultyData {
    int Width = 0;
    int Height = 0;
    List<short> CellIndices;
    List<uint8_t> CellArrowDirections;
    std::string LevelId;

    int TotalAreas = 0;
    /// These stay 0 for a level that needs no jump.
    float DistancesSum = 0;
    float DistancesAverage = 0;
    float DistancesMedian = 0;
    float Distances25Quantile = 0;
    float Distances75Quantile = 0;
};

/// For tuning: solves each level an area of neighbouring arrows at a time, and measures the jumps between areas.
struct CountDifficultyWork {
    List<CountDifficultyData> Data;

    void DoWork();
};

}  // namespace Code

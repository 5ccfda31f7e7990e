#pragma once

#include "foundation/prelude.h"
#include "levels/data/vec2int.h"

namespace Code::Lines {

using v2int = vec2int;

struct LinesStepData {
    int ArrowsRemoved = 0;
    int TotalArrows = 0;
    float Ratio = 0;

    RECORD(ArrowsRemoved, TotalArrows, Ratio);
};

/// How many arrows are free at each step of clearing a board; only for authors.
struct LinesComplexityData {
    bool Valid = false;
    List<float> SortedSteps;
    List<LinesStepData> Steps;
    float Median = 0;

    RECORD(Valid, SortedSteps, Steps, Median);
};

/// The board of a Lines level. Arrow `j` is the `ArrowLengths[j]` positions from `ElementOffsets[j]` on, tail first.
struct LinesGameplayData {
    int LevelWidth = 0;
    int LevelHeight = 0;
    List<std::uint32_t> Colors;  ///< of the cells in `PixelIndices`, packed like a level's source colours
    List<int> PixelIndices;
    int OffsetLeft = 0;
    int OffsetRight = 0;
    int OffsetTop = 0;
    int OffsetBottom = 0;
    int Seed = 0;
    int ArrowCount = 0;
    List<std::uint8_t> HeadDirections;
    List<int> ArrowLengths;
    List<int> ElementOffsets;
    List<v2int> Positions;
    LinesComplexityData ComplexityData;
    bool InfiniteHearts = false;

    RECORD(LevelWidth, LevelHeight, Colors, PixelIndices, OffsetLeft, OffsetRight, OffsetTop, OffsetBottom, Seed,
           ArrowCount, HeadDirections, ArrowLengths, ElementOffsets, Positions, ComplexityData, InfiniteHearts);
};

}  // namespace Code::Lines

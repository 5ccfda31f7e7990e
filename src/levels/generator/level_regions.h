#pragma once

#include "foundation/prelude.h"

// What authoring tools record about a picture. The game reads none of it.

namespace Code {

/// A patch of one colour.
struct LevelRegion {
    List<int> Pixels;
    List<int> NeighborPixels;
    List<int> RegionNeighbors;
    bool Empty = false;
    int IslandIndex = 0;
    List<int> Islands;
    int ColorIndex = 0;
};

struct LevelRegionInfo {
    int NonEmptyRegionCount = 0;
    int DropsToReveal = 0;
    int DropsToWin = 0;
    int SolidColors = 0, SolidColors1 = 0, SolidColors2 = 0, SolidColors3 = 0;
    int Colors = 0, Colors1 = 0, Colors2 = 0, Colors3 = 0, Colors4 = 0, Colors5 = 0;
    int Parts1 = 0, Parts2 = 0, Parts3 = 0, Parts4 = 0, Parts5 = 0;
};

struct LevelComplexity {
    float Average = 0;
    List<float> Distibution;
};

}  // namespace Code

#pragma once

#include "foundation/prelude.h"

namespace Code::Lines {

/// What one level number of a Lines table aims at: cells, arrows, and the median of its complexity.
struct LinesLevelTarget {
    int Pixels = 0;
    int Arrows = 0;
    float Median = 0;

    RECORD(Pixels, Arrows, Median);
};

struct LinesLevelTargetEntry {
    std::string LevelId;
    LinesLevelTarget Target;

    RECORD(LevelId, Target);
};

/// The limits of authoring Lines boards; the game carries them and reads none.
struct LinesGenerationSettings {
    int ArrowsDelta = 5;
    float MedianDelta = 0.02f;
    int MaxAttempts = 2000;
    int MaxAttemptsWithoutImprovement = 2000;
    int AttemptsBeforeFallback = 300;
    float MaxGridPixelsExcess = 0.25f;

    RECORD(ArrowsDelta, MedianDelta, MaxAttempts, MaxAttemptsWithoutImprovement, AttemptsBeforeFallback,
           MaxGridPixelsExcess);

    static LinesGenerationSettings Default() { return {}; }
};

/// Targets for Lines levels by number, from 1.
struct LinesLevelsTable {
    List<LinesLevelTarget> Targets;
    LinesGenerationSettings Settings = LinesGenerationSettings::Default();
    List<int> StageSizes = {10, 10, 20, 20, 20, 20};

    RECORD(Targets, Settings, StageSizes);

    /// The target of a level number, held within the table; false, with zeros, for an empty table.
    bool TryGetTarget(int levelNumber, LinesLevelTarget& target) const {
        if (Targets.IsEmpty()) {
            target = {};
            return false;
        }
        target = Targets[std::clamp(levelNumber - 1, 0, Targets.Count() - 1)];
        return true;
    }
};

}  // namespace Code::Lines

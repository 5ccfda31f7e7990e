#pragma once

#include "engine/tween/ease.h"
#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

/// When the game offers to finish the last arrows by itself.
struct QuickSolveConfig {
    bool IsEnabled = false;
    List<Ref<IConditionData>> Conditions;
    int MinTilesLeft = 0;  ///< exclusive
    int MaxTilesLeft = 0;  ///< exclusive
    HashSet<int> ExcludeDifficulties;
    int TilesLeftPercent = 0;
    std::string ButtonTerm;
    float LastArrowStart = 1.5f;
    Ease Easing = Ease::Linear;

    RECORD(IsEnabled, Conditions, MinTilesLeft, MaxTilesLeft, ExcludeDifficulties, TilesLeftPercent, ButtonTerm,
           LastArrowStart, Easing);
};

}  // namespace Code

#pragma once

#include "foundation/prelude.h"

namespace Code {

/// What the save keeps of an achievement.
struct AchievementProgress {
    int Progress = 0;  // within the current stage
    int SeenProgress = 0;
    int CompletedStages = 0;
    int CurrentStagePlateIndex = 0;
    int LastClaimedRewards = -1;  // the last stage claimed
    bool IsInitialized = false;   // earlier play has been counted in
    RECORD(Progress, SeenProgress, CompletedStages, CurrentStagePlateIndex, LastClaimedRewards, IsInitialized);
};

}  // namespace Code

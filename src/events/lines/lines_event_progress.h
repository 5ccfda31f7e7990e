/*
 * Holds the player's place on the trail, the levels won or left unfinished, and the marks for what
 * is still to be claimed or shown.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

struct LinesLevelProgress;

/// What the save keeps of a Lines event.
struct LinesEventProgress {
    bool NeedToShowPopUp = true;
    int CurrentStage = 0;
    int CurrentStageLevel = 0;
    // Stages below this index are settled; it trails CurrentStage until the claim.
    int RewardsClaimed = 0;
    HashSet<std::string> CompletedLevels;
    Dictionary<std::string, Ref<LinesLevelProgress>> LevelProgress;  // unfinished levels by id
    bool ShowLevelCompletion = false;
    bool ShowStageCompletion = false;
    bool HasUnclaimedRewardsTimeout = false;
    bool StartInfoShowed = false;
    RECORD(NeedToShowPopUp, CurrentStage, CurrentStageLevel, RewardsClaimed, CompletedLevels, LevelProgress,
           ShowLevelCompletion, ShowStageCompletion, HasUnclaimedRewardsTimeout, StartInfoShowed);
};

}  // namespace Code

/*
 * Holds the saved state of one pass: Points decides which stages are reached, and ClaimedFree
 * which of those have already paid their free reward.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

/// What the save keeps of a pass event.
struct PassEventProgress {
    bool NeedToShowPopUp = true;
    bool HasUnclaimedRewardsTimeout = false;
    bool StartInfoShowed = false;
    int Points = 0;
    int SeenReward = 0;
    HashSet<int> ClaimedFree;
    HashSet<int> ClaimedRewardedFree;
    // Stored copy of the reached stage index, recomputed from Points on every AddPoints.
    int Stage = 0;
    int SeenStage = 0;
    int SeenStageProgress = 0;
    int Enters = 0;
    RECORD(NeedToShowPopUp, HasUnclaimedRewardsTimeout, StartInfoShowed, Points, SeenReward, ClaimedFree,
           ClaimedRewardedFree, Stage, SeenStage, SeenStageProgress, Enters);
};

}  // namespace Code

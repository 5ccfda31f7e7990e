#pragma once

#include "foundation/prelude.h"

namespace Code {

struct LevelProgress;

/// What the save keeps of a common event.
struct CommonEventProgress {
    bool NeedToShowPopUp = true;
    HashSet<std::string> CompletedLevels;
    Dictionary<std::string, Ref<Code::LevelProgress>> LevelProgress;  // unfinished levels by id
    List<bool> ClaimedRewards = {false, false, false};                // small, medium, big
    bool HasUnclaimedRewardsTimeout = false;
    bool WasLevelCompletion = false;
    bool HintWindowSeen = false;
    RECORD(NeedToShowPopUp, CompletedLevels, LevelProgress, ClaimedRewards, HasUnclaimedRewardsTimeout,
           WasLevelCompletion, HintWindowSeen);
};

}  // namespace Code

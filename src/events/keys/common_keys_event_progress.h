#pragma once

#include "foundation/prelude.h"

namespace Code {

struct LevelProgress;

/// What the save keeps of a keys event.
struct CommonKeysEventProgress {
    bool NeedToShowPopUp = true;
    Dictionary<std::string, int> CompletedLevelsKeys;                 // the best result on each completed level
    Dictionary<std::string, Ref<Code::LevelProgress>> LevelProgress;  // unfinished levels by id
    int LastClaimedStage = -1;
    bool HasUnclaimedRewardsTimeout = false;
    bool WasLevelCompletion = false;
    bool HintWindowSeen = false;
    int LastLevelKeys = 0;  // won, and not yet flown into the counter
    RECORD(NeedToShowPopUp, CompletedLevelsKeys, LevelProgress, LastClaimedStage, HasUnclaimedRewardsTimeout,
           WasLevelCompletion, HintWindowSeen, LastLevelKeys);
};

}  // namespace Code

#pragma once

#include "foundation/prelude.h"

namespace Code {

/// What the save keeps of the lava event.
struct LavaEventProgress {
    int ActiveEndTimeStamp = 0;
    int RestoreTimeStamp = 0;
    int RestartTimeStamp = 0;
    bool StartInfoShowed = false;
    bool NeedToShowPopUp = true;
    bool IsStarted = false;
    bool IsCompleted = false;
    bool IsFailed = false;
    bool IsFailedViewed = false;
    bool WasRestore = false;
    int LevelsCompleted = 0;
    int PlayersRemain = 0;
    int PrevPlayersRemain = 0;
    int Reward = 0;  // coins won and not yet claimed
    int PlayersRewarded = 0;
    int RivalsSeed = 0;  // the run's rivals; none drawn yet while 0
    /// A level of the run is lost and its lose window is up: a launch that finds it so, the game having been closed
    /// there, counts the level as given up.
    bool IsLevelLost = false;
    RECORD(ActiveEndTimeStamp, RestoreTimeStamp, RestartTimeStamp, StartInfoShowed, NeedToShowPopUp, IsStarted,
           IsCompleted, IsFailed, IsFailedViewed, WasRestore, LevelsCompleted, PlayersRemain, PrevPlayersRemain, Reward,
           PlayersRewarded, RivalsSeed, IsLevelLost);
};

}  // namespace Code

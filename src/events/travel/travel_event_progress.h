/*
 * Holds the journey's position, its payments and its energy clock as plain saved values, with
 * timestamps in whole seconds.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

struct LevelProgress;

/// What the save keeps of a travel event.
struct TravelEventProgress {
    bool NeedToShowPopUp = true;
    // Index of the stage being played, and so the number of stages finished; equal to the stage
    // count at the journey's end.
    int CurrentStage = 0;
    int CurrentStageLevel = 0;
    // Number of stages paid, counted from the first.
    int RewardsClaimed = 0;
    bool StartInfoShowed = false;
    HashSet<std::string> CompletedLevels;
    Dictionary<std::string, Ref<Code::LevelProgress>> LevelProgress;  // unfinished levels by id
    bool ShowLevelCompletion = false;
    bool ShowStageCompletion = false;
    int Energy = 0;
    // Start of the running wait for the next unit.
    int EnergyTimestamp = 0;
    // 0 until the wait for free energy has been started.
    int FreeEnergyClaimedTimestamp = 0;
    int InfiniteEnergyEndTimestamp = 0;
    bool FreeEnergyAvailable = false;
    bool HasUnclaimedRewardsTimeout = false;
    RECORD(NeedToShowPopUp, CurrentStage, CurrentStageLevel, RewardsClaimed, StartInfoShowed, CompletedLevels,
           LevelProgress, ShowLevelCompletion, ShowStageCompletion, Energy, EnergyTimestamp, FreeEnergyClaimedTimestamp,
           InfiniteEnergyEndTimestamp, FreeEnergyAvailable, HasUnclaimedRewardsTimeout);
};

}  // namespace Code

/*
 * Keeps one book event's saved state as plain values, whose defaults describe a player who has not
 * begun.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

struct LevelProgress;

/// What the save keeps of a book event.
struct BookEventProgress {
    // The type is written with `Code::` because the field of the same name hides it inside this
    // struct.
    Dictionary<std::string, Ref<Code::LevelProgress>> LevelProgress;  // unfinished levels by id
    HashSet<std::string> CompletedLevels;
    bool NeedToShowPopUp = true;
    bool ShowLastCompleted = false;
    bool StartInfoShowed = false;
    bool HasUnclaimedRewardsTimeout = false;
    int PagesCompleted = 0;
    int PageRewardsClaimed = 0;
    int RegularLevelsCompleted = 0;
    int PushPopupSeenTimestamp = 0;
    // Starts below zero, so that index 0 differs from the untouched state.
    int LastPartViewed = -1;
    int EarlyAccessStartTimestamp = 0;
    bool IsEarlyAccessUnlocked = false;
    bool IsEarlyAccessStarted = false;
    // Names each field above, so a new field belongs in this list too.
    RECORD(LevelProgress, CompletedLevels, NeedToShowPopUp, ShowLastCompleted, StartInfoShowed,
           HasUnclaimedRewardsTimeout, PagesCompleted, PageRewardsClaimed, RegularLevelsCompleted,
           PushPopupSeenTimestamp, LastPartViewed, EarlyAccessStartTimestamp, IsEarlyAccessUnlocked,
           IsEarlyAccessStarted);
};

}  // namespace Code

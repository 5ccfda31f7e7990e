#pragma once

#include "foundation/prelude.h"

namespace Code {

/// What the save keeps of a digging event.
struct DiggingEventProgress {
    /// The seed of a field whose treasures have not been placed yet.
    static constexpr int NoSeed = std::numeric_limits<int>::max();

    int CurrentFieldIndex = 0;
    int CurrentFieldSeed = NoSeed;
    HashSet<int> OpenedCells;  // column * field height + row
    HashSet<int> ClaimedRewardsIndexes;
    HashSet<int> CompletedFields;
    int PickaxesToOpenAll = 0;
    bool NeedToShowPopUp = true;
    bool StartInfoShowed = false;
    int PickaxesCount = 0;
    int EnterCount = 0;
    bool TutorialWatched = false;
    /// The ended event's last look has opened: it comes once, also when the game was closed during it.
    bool LastShowingOpened = false;
    RECORD(CurrentFieldIndex, CurrentFieldSeed, OpenedCells, ClaimedRewardsIndexes, CompletedFields, PickaxesToOpenAll,
           NeedToShowPopUp, StartInfoShowed, PickaxesCount, EnterCount, TutorialWatched, LastShowingOpened);
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Announces that stories have been unlocked.
class StoriesUnlockedController : public Service {
public:
    void Init();

    // UNFINISHED: the menu and level completion call these members
    void ProcessNeedToShowStoriesWindow() {}
    void ProcessStoriesSeenWindow() {}
    bool AreStoriesRecentlyUnlocked() const { return false; }

    /// Asks the menu for the stories.
    Event<> OnBadgesEnter;
};

}  // namespace Code

#pragma once

#include "levels/level_kinds.h"

namespace Code {

class StoriesUnlockedController;

/// Notices, after each win, whether the stories have just opened.
class StoriesWinFollower : public Service, public ILevelWinFollower {
public:
    void FollowLevelWin() override;

private:
    StoriesUnlockedController& _unlocked = Inject();
};

}  // namespace Code

/*
 * Passes each level win straight to the stories controller, which decides what follows.
 */
#include "meta/stories/stories_win_follower.h"

#include "meta/stories/stories_unlocked_controller.h"

namespace Code {

REGISTER_SERVICE(StoriesWinFollower);

void StoriesWinFollower::FollowLevelWin() {
    _unlocked.ProcessNeedToShowStoriesWindow();
}

}  // namespace Code

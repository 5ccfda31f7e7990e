#include "meta/stories/stories_unlocked_controller.h"

namespace Code {

REGISTER_SERVICE(StoriesUnlockedController);

void StoriesUnlockedController::Init() {
    // UNFINISHED: queue the announcement
}

}  // namespace Code

#include "events/achievements/achievements_controller.h"

namespace Code {

REGISTER_SERVICE(AchievementsController);

void AchievementsController::Initialize() {
    // UNFINISHED: build the configured achievements
}

}  // namespace Code

#include "events/achievements/achievements_plates_controller.h"

namespace Code {

REGISTER_SERVICE(AchievementsPlatesController);

}  // namespace Code

#include "playerdata/rewards/return_bonus_controller.h"

namespace Code {

REGISTER_SERVICE(ReturnBonusController);

void ReturnBonusController::CheckAbsence() {
    // UNFINISHED: measure the absence
}

void ReturnBonusController::Initialize() {
    // UNFINISHED: offer the bonus
}

}  // namespace Code

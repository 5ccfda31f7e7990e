#include "playerdata/piggy/piggy_bank_controller.h"

namespace Code {

REGISTER_SERVICE(PiggyBankController);

void PiggyBankController::Initialize() {
    // UNFINISHED: follow the completed levels
}

}  // namespace Code

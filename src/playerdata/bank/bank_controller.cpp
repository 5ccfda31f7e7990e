#include "playerdata/bank/bank_controller.h"

namespace Code {

REGISTER_SERVICE(BankController);

void BankController::Initialize() {
    // UNFINISHED: connect the bank view
}

}  // namespace Code

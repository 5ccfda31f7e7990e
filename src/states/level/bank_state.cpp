/*
 * Connects the bank's exit event before setting the bank up, and on leaving disconnects it before
 * disposing of the bank.
 */
#include "states/level/bank_state.h"

#include "shop/bank/bank_controller.h"

namespace Code {

REGISTER_SERVICE(BankState);

void BankState::Enter(BankEnterType enterType) {
    _bank.OnExit.Connect(this, "exit", [this] { _machine.Back(); });
    _bank.Setup(enterType, false, false);
}

void BankState::Exit() {
    _bank.OnExit.Disconnect(this);
    _bank.Dispose();
}

}  // namespace Code

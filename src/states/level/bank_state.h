#pragma once

#include "sdks/analytics/economy_events.h"
#include "states/level/merge_state_machine.h"

namespace Code {

class BankController;

/// The bank, over a level. Closing it returns to whichever state opened it.
class BankState : public Service, public IMergeState, public IPayloadedState<BankEnterType> {
public:
    void Enter(BankEnterType enterType) override;
    void Exit() override;

private:
    MergeStateMachine& _machine = Inject();
    BankController& _bank = Inject();
};

}  // namespace Code

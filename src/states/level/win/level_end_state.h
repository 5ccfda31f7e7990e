#pragma once

#include "states/level/merge_state_machine.h"

namespace Code {

class LevelContext;

struct LevelEndPayload {
    bool IsFastEnd = false;
};

/// The level is won.
class LevelEndState : public Service, public IMergeState, public IPayloadedState<LevelEndPayload> {
public:
    void Enter(LevelEndPayload payload) override;
    void Exit() override {}

private:
    LevelContext& _level = Inject();
};

}  // namespace Code

#pragma once

#include "states/level/merge_state_machine.h"

namespace Code {

/// The hearts or the time have run out.
class GameLostState : public Service, public IMergeState, public IState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace Code

#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

/// The tab of achievements, badges and cups.
// UNFINISHED: the screen itself; MetaGameState enters it
class RewardsState : public Service, public IMetaState, public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

}  // namespace Code

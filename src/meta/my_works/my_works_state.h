#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

/// The tab of finished pictures.
// UNFINISHED: the screen itself; MetaGameState enters it
class MyWorksState : public Service, public IMetaState, public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

}  // namespace Code

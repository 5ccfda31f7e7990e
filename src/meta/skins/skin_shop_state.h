#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

/// The skin shop tab.
// UNFINISHED: the screen itself; MetaGameState enters it
class SkinShopState : public Service, public IMetaState, public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

}  // namespace Code

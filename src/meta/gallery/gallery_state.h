#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

/// The gallery tab.
// UNFINISHED: the screen itself; MetaGameState enters it
class GalleryState : public Service, public IMetaState, public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

}  // namespace Code

#pragma once

#include "meta/tab_state.h"
#include "ui/bars/bottom_buttons_state_provider.h"

namespace Code {

/// The tab of finished pictures.
// UNFINISHED: the screen itself; MetaGameState enters it
class MyWorksState : public TabState, public IState {
public:
    void Enter() override { EnterTab(BottomState::MyWorks); }
    void Exit() override { ExitTab(); }
};

}  // namespace Code

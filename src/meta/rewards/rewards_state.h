#pragma once

#include "meta/tab_state.h"
#include "ui/bars/bottom_buttons_state_provider.h"

namespace Code {

/// The tab of achievements, badges and cups.
// UNFINISHED: the screen itself; MetaGameState enters it
class RewardsState : public TabState, public IState {
public:
    void Enter() override { EnterTab(BottomState::Rewards); }
    void Exit() override { ExitTab(); }
};

}  // namespace Code

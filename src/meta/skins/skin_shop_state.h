#pragma once

#include "meta/tab_state.h"
#include "ui/bars/bottom_buttons_state_provider.h"

namespace Code {

/// The skin shop tab.
// UNFINISHED: the screen itself; MetaGameState enters it
class SkinShopState : public TabState, public IState {
public:
    void Enter() override { EnterTab(BottomState::SkinShop); }
    void Exit() override { ExitTab(); }
};

}  // namespace Code

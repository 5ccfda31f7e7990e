#pragma once

#include "meta/tab_state.h"
#include "states/game/meta_state_payload.h"
#include "ui/bars/bottom_buttons_state_provider.h"

namespace Code {

/// The calendar tab.
// UNFINISHED: the screen itself; MetaGameState enters it
class CalendarState : public TabState, public IPayloadedState<Ref<CalendarStateData>> {
public:
    void Enter(Ref<CalendarStateData>) override { EnterTab(BottomState::Calendar); }
    void Exit() override { ExitTab(); }
};

}  // namespace Code

#pragma once

#include "meta/meta_state_machine.h"
#include "states/game/meta_state_payload.h"

namespace Code {

/// The calendar tab.
// UNFINISHED: the screen itself; MetaGameState enters it
class CalendarState : public Service, public IMetaState, public IPayloadedState<Ref<CalendarStateData>> {
public:
    void Enter(Ref<CalendarStateData>) override {}
    void Exit() override {}
};

}  // namespace Code

#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

class PassEvent;
struct PassEventProgress;

struct PassEventPayload {
    Ref<PassEvent> Event;
    Ref<PassEventProgress> Progress;
    std::string EnterType;
};

/// The main window of a pass event.
// UNFINISHED: the screen itself; MetaGameState enters it
class PassEventMainState : public Service, public IMetaState, public IPayloadedState<PassEventPayload> {
public:
    void Enter(PassEventPayload) override {}
    void Exit() override {}
};

}  // namespace Code

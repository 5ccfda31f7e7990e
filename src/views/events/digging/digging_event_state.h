#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

class DiggingEvent;
struct DiggingEventProgress;

struct DiggingEventPayload {
    Ref<DiggingEvent> Event;
    Ref<DiggingEventProgress> Progress;
    std::string Source;
};

/// The main window of a digging event.
// UNFINISHED: the screen itself; MetaGameState enters it
class DiggingEventState : public Service, public IMetaState, public IPayloadedState<DiggingEventPayload> {
public:
    void Enter(DiggingEventPayload) override {}
    void Exit() override {}
};

}  // namespace Code

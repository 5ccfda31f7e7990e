#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

class LinesEvent;
struct LinesEventProgress;

struct LinesEventPayload {
    Ref<LinesEvent> Event;
    Ref<LinesEventProgress> Progress;
};

/// The main window of a Lines event.
// UNFINISHED: the screen itself; MetaGameState enters it
class LinesEventMainState : public Service, public IMetaState, public IPayloadedState<LinesEventPayload> {
public:
    void Enter(LinesEventPayload) override {}
    void Exit() override {}
};

}  // namespace Code

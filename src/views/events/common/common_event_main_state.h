#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

class CommonEvent;
struct CommonEventProgress;

struct CommonEventPayload {
    Ref<CommonEvent> Event;
    Ref<CommonEventProgress> Progress;
    std::string EnterType;
};

/// The main window of a common event.
// UNFINISHED: the screen itself; MetaGameState enters it
class CommonEventMainState : public Service, public IMetaState, public IPayloadedState<CommonEventPayload> {
public:
    void Enter(CommonEventPayload) override {}
    void Exit() override {}
};

}  // namespace Code

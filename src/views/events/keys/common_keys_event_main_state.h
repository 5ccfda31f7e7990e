#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

class CommonKeysEvent;
struct CommonKeysEventProgress;

struct CommonKeysEventPayload {
    Ref<CommonKeysEvent> Event;
    Ref<CommonKeysEventProgress> Progress;
    std::string EnterType;
};

/// The main window of a keys event.
// UNFINISHED: the screen itself; MetaGameState enters it
class CommonKeysEventMainState : public Service, public IMetaState, public IPayloadedState<CommonKeysEventPayload> {
public:
    void Enter(CommonKeysEventPayload) override {}
    void Exit() override {}
};

}  // namespace Code

#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

class TravelEvent;
struct TravelEventProgress;

struct TravelEventPayload {
    Ref<TravelEvent> Event;
    Ref<TravelEventProgress> Progress;
};

/// The main window of a travel event.
// UNFINISHED: the screen itself; MetaGameState enters it
class TravelEventMainState : public Service, public IMetaState, public IPayloadedState<TravelEventPayload> {
public:
    void Enter(TravelEventPayload) override {}
    void Exit() override {}
};

}  // namespace Code

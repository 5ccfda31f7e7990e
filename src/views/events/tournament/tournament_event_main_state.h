#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

class TournamentEvent;
struct TournamentEventProgress;

struct TournamentEventPayload {
    Ref<TournamentEvent> Event;
    Ref<TournamentEventProgress> Progress;
};

/// The main window of a tournament.
// UNFINISHED: the screen itself; MetaGameState enters it
class TournamentEventMainState : public Service, public IMetaState, public IPayloadedState<TournamentEventPayload> {
public:
    void Enter(TournamentEventPayload) override {}
    void Exit() override {}
};

}  // namespace Code

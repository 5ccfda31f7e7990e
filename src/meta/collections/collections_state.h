#pragma once

#include "meta/meta_state_machine.h"
#include "states/game/meta_state_payload.h"

namespace Code {

struct CollectionsStatePayload {
    Ref<LevelCollection> Collection;
    bool AnimateEnter = false;
    bool PreserveScroll = false;
};

/// The levels of one collection.
// UNFINISHED: the screen itself; MetaGameState enters it
class CollectionsState : public Service, public IMetaState, public IPayloadedState<CollectionsStatePayload> {
public:
    void Enter(CollectionsStatePayload) override {}
    void Exit() override {}
};

}  // namespace Code

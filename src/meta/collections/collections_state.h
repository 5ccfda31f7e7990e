#pragma once

#include "meta/tab_state.h"
#include "states/game/meta_state_payload.h"
#include "ui/bars/bottom_buttons_state_provider.h"

namespace Code {

struct CollectionsStatePayload {
    Ref<LevelCollection> Collection;
    bool AnimateEnter = false;
    bool PreserveScroll = false;
};

/// The levels of one collection.
// UNFINISHED: the screen itself; MetaGameState enters it
class CollectionsState : public TabState, public IPayloadedState<CollectionsStatePayload> {
public:
    Event<> OnEntered;

    void Enter(CollectionsStatePayload) override {
        EnterTab(BottomState::Badges);
        OnEntered.Raise();
    }
    void Exit() override { ExitTab(); }
};

}  // namespace Code

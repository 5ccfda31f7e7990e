#pragma once

#include "states/game/game_state_machine.h"
#include "states/game/meta_state_payload.h"

namespace Code {

/// The menu: opens the screen that its payload names.
class MetaGameState : public Service, public IGameState, public IPayloadedState<Ref<MetaStatePayload>> {
public:
    void Enter(Ref<MetaStatePayload> payload) override;
    void Exit() override;
};

}  // namespace Code

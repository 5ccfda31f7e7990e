#pragma once

#include "meta/meta_state_machine.h"
#include "states/game/meta_state_payload.h"

namespace Code {

/// The tab of stories and collections; the text names a collection to show.
// UNFINISHED: the screen itself; MetaGameState enters it
class BadgesState : public Service,
                    public IMetaState,
                    public IPayloadedState<BadgesViewState>,
                    public IPayloadedState<std::pair<BadgesViewState, std::string>> {
public:
    void Enter(BadgesViewState) override {}
    void Enter(std::pair<BadgesViewState, std::string>) override {}
    void Exit() override {}
};

}  // namespace Code

#pragma once

#include "meta/tab_state.h"
#include "states/game/meta_state_payload.h"
#include "ui/bars/bottom_buttons_state_provider.h"

namespace Code {

/// The tab of stories and collections; the text names a collection to show.
// UNFINISHED: the screen itself; MetaGameState enters it
class BadgesState : public TabState,
                    public IPayloadedState<BadgesViewState>,
                    public IPayloadedState<std::pair<BadgesViewState, std::string>> {
public:
    void Enter(BadgesViewState) override { EnterTab(BottomState::Badges); }
    void Enter(std::pair<BadgesViewState, std::string>) override { EnterTab(BottomState::Badges); }
    void Exit() override { ExitTab(); }
};

}  // namespace Code

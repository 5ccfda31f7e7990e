#pragma once

#include "meta/tab_state.h"

namespace Code {

class MyWorkViewMediator;

/// The tab of the player's works. It opens on the sub-tab that was shown last.
class MyWorksState : public TabState, public IState, public IUpdatable, public ISegmentedState {
public:
    void Enter() override;
    void Exit() override;
    void Update() override;
    std::string ShownSegment() const override;

private:
    void ClearMyWorksView();

    MyWorkViewMediator& _mediator = Inject();
};

}  // namespace Code

#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

/// Marks the top-level states: loading, initialisation, session start, menu, arrow level and Lines level.
struct IGameState {};

class GameStateMachine : public StateMachine<IGameState> {
    /// A level is put together over a few frames as its pieces load: the screen it is entered from stays on show
    /// until it stands whole.
    void StateChanging(const std::type_info& newStateType) override;
};

}  // namespace Code

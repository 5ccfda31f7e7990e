#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

/// Marks the top-level states: loading, initialisation, session start, menu, arrow level and Lines level.
struct IGameState {};

class GameStateMachine : public StateMachine<IGameState> {};

}  // namespace Code

#pragma once

#include "foundation/states/state_machine.h"

namespace Code {

class GameLostView;

/// Marks the panels of the lose screen.
struct IGameLostState {};

struct GameLostPayload {
    Handle<GameLostView> Parent;
};

/// Runs the lose screen's panels, for as long as `GameLostState` lasts.
class GameLostStateMachine : public StateMachine<IGameLostState> {};

}  // namespace Code

/*
 * Adds the names of the active states to the `screen` answer. Without a game state machine the
 * state is an empty string, and the substate is empty too when the innermost machine is the game's
 * own.
 */
#include "drive/command.h"
#include "foundation/injection/container.h"
#include "states/game/game_state_machine.h"

using namespace Code;

DRIVER_COMMAND(screen) {
    const Handle<Container> container = Container::Current();
    const Ref<GameStateMachine> game = container ? container->Resolve<GameStateMachine>() : nullptr;
    const Handle<StateMachineBase> innermost = StateMachineBase::Innermost();
    answer["state"] = game ? game->ActiveStateName() : "";
    answer["substate"] = innermost && innermost.Get() != game.Get() ? innermost->ActiveStateName() : "";
}

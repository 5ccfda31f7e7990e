/*
 * Keeps menu screens from opening while the game is in a level and logs each refusal; where no
 * game state machine resolves, screens are allowed.
 */
#include "meta/meta_state_machine.h"

#include "states/game/game_state_machine.h"

namespace Code {

REGISTER_SERVICE(MetaStateMachine);

bool MetaStateMachine::ShowsScreens() const {
    const auto game = _game.Resolve<GameStateMachine>();
    return !game || !game->IsInLevel();
}

bool MetaStateMachine::RefusesScreen(const std::type_info& screen) const {
    if (ShowsScreens()) return false;
    Log::Warning("[Menu] Not showing " + FullTypeName(screen) + " while a level is loading or running");
    return true;
}

}  // namespace Code

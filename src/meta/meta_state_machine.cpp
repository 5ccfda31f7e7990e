#include "meta/meta_state_machine.h"

#include "states/game/game_state_machine.h"

namespace Code {

REGISTER_SERVICE(MetaStateMachine);

bool MetaStateMachine::RefusesScreen(const std::type_info& screen) const {
    const auto game = _game.Resolve<GameStateMachine>();
    if (!game || !game->IsInLevel()) return false;
    Log::Warning("[Menu] Not showing " + FullTypeName(screen) + " while a level is loading or running");
    return true;
}

}  // namespace Code

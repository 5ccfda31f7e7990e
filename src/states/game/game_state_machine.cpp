#include "states/game/game_state_machine.h"

#include "engine/render/drawable.h"
#include "states/game/main_game_state.h"

namespace Code {
namespace {

// The longest that a level may take to stand whole before the screen shows it as it comes.
constexpr float LongestLevelBuild = 0.4f;

}  // namespace

REGISTER_SERVICE(GameStateMachine);

void GameStateMachine::StateChanging(const std::type_info& newStateType) {
    if (newStateType == Injection::KeyOf<MainGameState>()) Engine::Drawable::HoldPicture(LongestLevelBuild);
}

}  // namespace Code

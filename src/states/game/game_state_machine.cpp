#include "states/game/game_state_machine.h"

#include "engine/render/drawable.h"
#include "states/game/main_game_state.h"
#include "states/game/meta_game_state.h"
#include "states/lines/lines_game_state.h"

namespace Code {
namespace {

// The longest that a level may take to stand whole before the screen shows it as it comes.
constexpr float LongestLevelBuild = 0.4f;
// The menu and a level give way to each other in a short cross-fade, rather than a cut.
constexpr float CrossFade = 0.25f;

bool IsMenuOrLevel(const std::type_info& type) {
    return type == Injection::KeyOf<MetaGameState>() || type == Injection::KeyOf<MainGameState>() ||
           type == Injection::KeyOf<LinesGameState>();
}

}  // namespace

REGISTER_SERVICE(GameStateMachine);

void GameStateMachine::StateChanging(const std::type_info& newStateType) {
    const std::type_info* leaving = ActiveStateType();
    const float fade = leaving && IsMenuOrLevel(*leaving) && IsMenuOrLevel(newStateType) ? CrossFade : 0;
    if (newStateType == Injection::KeyOf<MainGameState>()) {
        Engine::Drawable::HoldPicture(LongestLevelBuild, fade);
    } else if (fade > 0) {
        Engine::Drawable::FadeOutPicture(fade);
    }
}

}  // namespace Code

#include "states/game/game_state_machine.h"

#include "engine/render/drawable.h"
#include "states/game/main_game_state.h"
#include "states/game/meta_game_state.h"
#include "states/lines/lines_game_state.h"

namespace Code {
namespace {

// The longest that a level may take to stand whole before the screen shows it as it comes.
constexpr float LongestLevelBuild = 0.4f;
// A level comes in over the menu in a short cross-fade, rather than a cut. The way back to the menu stays a cut: the
// old frame fades layer by layer, so that over the menu's entry popups and behind the win screen's cards it would
// show as a glitch rather than a fade.
constexpr float CrossFade = 0.25f;

bool IsLevel(const std::type_info& type) {
    return type == Injection::KeyOf<MainGameState>() || type == Injection::KeyOf<LinesGameState>();
}

}  // namespace

REGISTER_SERVICE(GameStateMachine);

void GameStateMachine::StateChanging(const std::type_info& newStateType) {
    _entering = &newStateType;
    const std::type_info* leaving = ActiveStateType();
    const float fade =
        leaving && *leaving == Injection::KeyOf<MetaGameState>() && IsLevel(newStateType) ? CrossFade : 0;
    if (newStateType == Injection::KeyOf<MainGameState>()) {
        Engine::Drawable::HoldPicture(LongestLevelBuild, fade);
    } else if (fade > 0) {
        Engine::Drawable::FadeOutPicture(fade);
    }
}

}  // namespace Code

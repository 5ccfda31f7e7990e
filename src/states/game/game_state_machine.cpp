#include "states/game/game_state_machine.h"

#include "engine/render/drawable.h"
#include "states/game/main_game_state.h"
#include "states/game/meta_game_state.h"
#include "states/lines/lines_game_state.h"

namespace Code {
namespace {

// The longest that a level may take to stand whole before the screen shows it as it comes.
constexpr float LongestLevelBuild = 0.4f;
// A level comes in through the ground of the screen it leaves, from the menu or from any other level: among them the
// next one after a win, a level picked on the win screen or its secret level, a story's next stage, and the same level
// begun again from its lose screen, arrows or Lines. That screen fades into the ground while the level builds, and the
// level comes out of it, so that no frame shows the two screens laid over each other. The way back to the menu stays a
// cut: the win screen's cards and coins carry on moving over the menu as it comes, and the win screen fades away above
// it.
constexpr float FadeThroughGround = 0.14f;

bool IsLevel(const std::type_info& type) {
    return type == Injection::KeyOf<MainGameState>() || type == Injection::KeyOf<LinesGameState>();
}

}  // namespace

REGISTER_SERVICE(GameStateMachine);

bool GameStateMachine::IsInLevel() const {
    return (_entering && IsLevel(*_entering)) || (ActiveStateType() && IsLevel(*ActiveStateType()));
}

void GameStateMachine::StateChanging(const std::type_info& newStateType) {
    _entering = &newStateType;
    const std::type_info* leaving = ActiveStateType();
    const bool fromScreen = leaving && (*leaving == Injection::KeyOf<MetaGameState>() || IsLevel(*leaving));
    const float fade = fromScreen && IsLevel(newStateType) ? FadeThroughGround : 0;
    // An arrow level is built over a few frames; a Lines level stands as it is entered.
    const float build = newStateType == Injection::KeyOf<MainGameState>() ? LongestLevelBuild : 0;
    if (build > 0 || fade > 0) Engine::Drawable::HoldPicture(build, fade, Engine::Drawable::Handover::ThroughGround);
}

}  // namespace Code

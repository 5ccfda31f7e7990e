#include "states/game/meta_game_state.h"

namespace Code {

REGISTER_SERVICE(MetaGameState);

void MetaGameState::Enter(Ref<MetaStatePayload>) {
    // UNFINISHED: open the payload's screen
}

void MetaGameState::Exit() {
    // UNFINISHED: close the menu
}

}  // namespace Code

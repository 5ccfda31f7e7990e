#include "events/quests/secret_levels_listener.h"

namespace Code {

REGISTER_SERVICE(SecretLevelsListener);

void SecretLevelsListener::Initialize() {
    // UNFINISHED: follow the streak
}

}  // namespace Code

/*
 * Starting a new day keeps the lifetime count, while completing a level raises it and makes its
 * completion unseen again.
 */
#include "playerdata/model/player_records.h"

namespace Code {

void SecretLevelState::ResetDay() {
    CurrentLevelCompleted = false;
    CurrentLevelCompleteSeen = false;
    SecretOpenSeen = false;
}

void SecretLevelState::CompleteLevel() {
    ++TotalCompleted;
    CurrentLevelCompleted = true;
    CurrentLevelCompleteSeen = false;
}

}  // namespace Code

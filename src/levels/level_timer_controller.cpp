/*
 * Counts seconds by subscribing to the time provider's tick; activation zeroes the count before
 * connecting, while deactivation leaves the last count readable.
 */
#include "levels/level_timer_controller.h"

#include "foundation/time/time_provider.h"

namespace Code {

REGISTER_SERVICE(LevelTimerController);

void LevelTimerController::ActivateTimer() {
    ResetTimer();
    _timeProvider.OnEverySecond.Connect(this, &LevelTimerController::IncreaseTime);
}

void LevelTimerController::DeactivateTimer() {
    _timeProvider.OnEverySecond.Disconnect(this);
}

}  // namespace Code

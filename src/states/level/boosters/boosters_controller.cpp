#include "states/level/boosters/boosters_controller.h"

namespace Code {

REGISTER_SERVICE(BoostersController);

void BoostersController::SetActiveBoosters() {
    // UNFINISHED: read the configured boosters
}

void BoostersController::InitStartBoosters() {
    // UNFINISHED: grant the starting boosters
}

Promise<> BoostersController::AnimateBooster(Ref<BoosterCurrency>, Vector2, bool) {
    // UNFINISHED: fly the booster to its button
    return Promise<>::Resolved();
}

}  // namespace Code

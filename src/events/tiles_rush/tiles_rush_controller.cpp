#include "events/tiles_rush/tiles_rush_controller.h"

namespace Code {

REGISTER_SERVICE(TilesRushController);

void TilesRushController::Initialize() {
    // UNFINISHED: follow the opened tiles
}

}  // namespace Code

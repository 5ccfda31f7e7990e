#include "states/level/golden_tile_skin_controller.h"

namespace Code {

REGISTER_SERVICE(GoldenTileSkinController);

void GoldenTileSkinController::Initialize() {
    // UNFINISHED: load the skin
}

}  // namespace Code

#include "meta/skins/skins_controller.h"

namespace Code {

REGISTER_SERVICE(SkinsController);

void SkinsController::Init() {
    // UNFINISHED: load the selected skin
}

}  // namespace Code

#include "events/lava/lava_event_controller.h"

namespace Code {

REGISTER_SERVICE(LavaEventController);

Promise<> LavaEventController::Initialize() {
    // UNFINISHED: resume the event from the record
    return Promise<>::Resolved();
}

}  // namespace Code

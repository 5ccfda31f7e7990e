#include "events/event_cards_controller.h"

namespace Code {

REGISTER_SERVICE(EventCardsController);

void EventCardsController::Initialize() {
    // UNFINISHED: follow the running events
}

}  // namespace Code

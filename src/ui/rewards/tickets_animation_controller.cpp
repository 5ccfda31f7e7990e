#include "ui/rewards/tickets_animation_controller.h"

namespace Code {

REGISTER_SERVICE(TicketsAnimationController);

Promise<> TicketsAnimationController::AnimateTickets(int, Vector2, bool, bool, bool) {
    // UNFINISHED: fly the tickets
    return Promise<>::Resolved();
}

}  // namespace Code

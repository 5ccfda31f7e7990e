#include "ui/notifications/notifications_pause_handler.h"

namespace Code {

REGISTER_SERVICE(NotificationsPauseHandler);

void NotificationsPauseHandler::SetInitialized() {
    // UNFINISHED: follow the focus from here on
}

}  // namespace Code

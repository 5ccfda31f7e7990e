/*
 * Rebuilds the device's notifications at each pause and clears them on return, but does nothing
 * until SetInitialized has been called.
 */
#include "ui/notifications/notifications_pause_handler.h"

#include "foundation/network/connection_check_util.h"
#include "playerdata/player_data_controller.h"
#include "ui/notifications/local_notifications_scheduler.h"

namespace Code {

REGISTER_SERVICE(NotificationsPauseHandler);

void NotificationsPauseHandler::Pause() {
    if (!_isInitialized) return;
    // Cancelling first keeps a repeated pause from scheduling twice, and leaves nothing behind
    // when the player has notifications turned off.
    _scheduler.CancelAll();
    if (_playerData.IsNotificationsEnabled()) _scheduler.Schedule();
}

void NotificationsPauseHandler::Unpause() {
    if (!_isInitialized) return;
    _scheduler.CancelAll();
    ConnectionCheckUtil::Check(ConnectionCheckPlace::Pause);
}

}  // namespace Code

#include "ui/notifications/local_notifications_permissions_handler.h"

namespace Code {

REGISTER_SERVICE(LocalNotificationsPermissionsHandler);

Promise<> LocalNotificationsPermissionsHandler::Initialize() {
    // UNFINISHED: read the permission
    return Promise<>::Resolved();
}

}  // namespace Code

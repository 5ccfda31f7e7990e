#include "ui/notifications/android_local_notifications_scheduler.h"

namespace Code {

REGISTER_SERVICE(AndroidLocalNotificationsScheduler, ILocalNotificationsScheduler);

Promise<> AndroidLocalNotificationsScheduler::Initialize() {
    // UNFINISHED: register the channel
    return Promise<>::Resolved();
}

}  // namespace Code

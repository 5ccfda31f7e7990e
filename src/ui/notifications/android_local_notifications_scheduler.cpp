/*
 * Passes the notifications that the resolver has settled on to the platform's notification center,
 * each as one send on a single channel. `Initialize` brings up the center and then the resolver,
 * which takes its night hours and gap from the config there, so it comes before `Schedule`.
 */
#include "ui/notifications/android_local_notifications_scheduler.h"

#include "platform/notification_center.h"
#include "ui/notifications/local_notifications_resolver.h"

namespace Code {
namespace {

namespace Center = Platform::NotificationCenter;

void CreateChannel() {
    const std::string id = AndroidLocalNotificationsScheduler::ChannelId;
    if (!Center::HasChannel(id))
        Center::RegisterChannel({id, "Notifications", "All notifications", Center::Importance::High});
}

// Makes sure of the channel before each send, since `Initialize` creates it only where the center
// came up; Android 8 and later show nothing posted without one.
void InternalSchedule(const std::string& title, const std::string& description, DateTime fireTime) {
    CreateChannel();
    Center::Send({title, description, fireTime}, AndroidLocalNotificationsScheduler::ChannelId);
}

}  // namespace

REGISTER_SERVICE(AndroidLocalNotificationsScheduler, ILocalNotificationsScheduler);

Promise<> AndroidLocalNotificationsScheduler::Initialize() {
    if (Center::Initialize()) {
        CreateChannel();
    } else {
        Log::Error("Can't initialize android local notifications");
    }
    // Runs after a failed center as well, which is only logged: the promise speaks for the
    // resolver alone.
    return _resolver.Initialize();
}

void AndroidLocalNotificationsScheduler::OpenNotificationSettings() {
    Center::OpenSettings();
}

void AndroidLocalNotificationsScheduler::Schedule() {
    _resolver.Resolve(&InternalSchedule);
}

void AndroidLocalNotificationsScheduler::CancelAll() {
    Center::CancelAll();
}

}  // namespace Code

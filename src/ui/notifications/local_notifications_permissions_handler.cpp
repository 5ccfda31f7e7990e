/*
 * Starts the scheduler until a request has once run to its end, and keeps that fact in the
 * preferences, where later starts find it. Once it is kept, `Initialize` no longer starts the
 * scheduler.
 */
#include "ui/notifications/local_notifications_permissions_handler.h"

#include "platform/preferences.h"
#include "ui/notifications/local_notifications_scheduler.h"

namespace Code {
namespace {

constexpr std::string_view RequestedKey = "LocalNotificationsPermissionsRequestedMerge";

}  // namespace

REGISTER_SERVICE(LocalNotificationsPermissionsHandler);

Promise<> LocalNotificationsPermissionsHandler::Initialize() {
    if (!PermissionsRequested()) RequestPermissions();
    return Promise<>::Resolved();
}

Promise<> LocalNotificationsPermissionsHandler::RequestPermissions() {
    co_await _scheduler.Initialize();
    // Written only after the scheduler has finished, so a start cut short before that asks again
    // next time.
    Platform::Preferences::SetInt(RequestedKey, 1);
}

bool LocalNotificationsPermissionsHandler::PermissionsRequested() const {
    return Platform::Preferences::GetInt(RequestedKey) > 0;
}

bool LocalNotificationsPermissionsHandler::HasPermissions() const {
    return _scheduler.HasPermissions();
}

}  // namespace Code

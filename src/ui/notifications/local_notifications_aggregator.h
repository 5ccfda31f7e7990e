#pragma once

#include "content/configs/local_notifications_config.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class ScriptableEventsFactory;
class TimeProvider;

/// A notification that is wanted, while its time is still being settled.
struct NotificationInfo {
    LocalNotificationsPriority Priority{};
    Engine::DateTime DateTime;
    NotificationText Text;
};

/// Gathers the configured notifications that are wanted now and lie in the future.
class LocalNotificationsAggregator : public Service {
public:
    Promise<> Initialize();
    /// None before `Initialize`.
    List<NotificationInfo> AggregateNotifications() const;

private:
    NotificationText GetNotificationText(const LocalNotificationData& data) const;

    ConfigsProvider& _configs = Inject();
    TimeProvider& _time = Inject();
    ScriptableEventsFactory& _factory = Inject();

    List<LocalNotificationData> _notifications;
};

}  // namespace Code

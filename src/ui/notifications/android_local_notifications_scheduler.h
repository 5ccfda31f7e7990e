#pragma once

#include "foundation/injection/service.h"
#include "ui/notifications/local_notifications_scheduler.h"

namespace Code {

/// Schedules on the device's one notification channel.
class AndroidLocalNotificationsScheduler : public Service, public ILocalNotificationsScheduler {
public:
    Promise<> Initialize() override;
};

}  // namespace Code

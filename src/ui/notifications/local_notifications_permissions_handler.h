#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ILocalNotificationsScheduler;

/// Asks, once in an installation, for the permission to send notifications.
class LocalNotificationsPermissionsHandler : public Service {
public:
    /// Does not wait for the answer.
    Promise<> Initialize();
    Promise<> RequestPermissions();
    bool PermissionsRequested() const;
    bool HasPermissions() const;

private:
    ILocalNotificationsScheduler& _scheduler = Inject();
};

}  // namespace Code

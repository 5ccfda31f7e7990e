#pragma once

#include "foundation/prelude.h"

namespace Code {

/// Hands notifications to the device, to be shown later.
class ILocalNotificationsScheduler {
public:
    virtual ~ILocalNotificationsScheduler() = default;

    virtual Promise<> Initialize() = 0;
    virtual bool HasPermissions() const = 0;
    virtual void OpenNotificationSettings() = 0;
    /// Works out every notification that is due, and sends them.
    virtual void Schedule() = 0;
    virtual void CancelAll() = 0;
};

}  // namespace Code

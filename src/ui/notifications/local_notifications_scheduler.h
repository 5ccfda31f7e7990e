#pragma once

#include "foundation/prelude.h"

namespace Code {

/// Hands notifications to the device, to be shown later.
class ILocalNotificationsScheduler {
public:
    virtual ~ILocalNotificationsScheduler() = default;
    virtual Promise<> Initialize() = 0;
};

}  // namespace Code

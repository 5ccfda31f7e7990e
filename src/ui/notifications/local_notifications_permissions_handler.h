#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Asks for the permission to send notifications.
class LocalNotificationsPermissionsHandler : public Service {
public:
    Promise<> Initialize();
};

}  // namespace Code

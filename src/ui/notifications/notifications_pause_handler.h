#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Schedules the notifications when the game goes to the background.
class NotificationsPauseHandler : public Service {
public:
    void SetInitialized();
};

}  // namespace Code

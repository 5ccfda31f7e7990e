#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Gathers the notifications to schedule.
class LocalNotificationsAggregator : public Service {
public:
    Promise<> Initialize();
};

}  // namespace Code

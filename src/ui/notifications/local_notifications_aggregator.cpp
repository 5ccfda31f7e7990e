#include "ui/notifications/local_notifications_aggregator.h"

namespace Code {

REGISTER_SERVICE(LocalNotificationsAggregator);

Promise<> LocalNotificationsAggregator::Initialize() {
    // UNFINISHED: build the configured notifications
    return Promise<>::Resolved();
}

}  // namespace Code

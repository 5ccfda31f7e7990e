#pragma once

#include "ui/notifications/local_notifications_aggregator.h"

namespace Code {

/// Moves a time that lies in the night to the same minute of the hour that ends it.
struct NightTimeTransfer {
    int NightTimeBegin = 0;
    int NightTimeEnd = 0;

    DateTime Transfer(DateTime time) const;
};

/// Keeps notifications apart: of those that crowd the earliest, the most important goes first.
struct OverlappedNotificationsSelector {
    int MinimumDelayMinutes = 0;

    /// Takes the next one to send out of the list, and pushes the others past the gap behind it.
    NotificationInfo TakeNext(List<NotificationInfo>& candidates) const;
};

/// Settles the times of the wanted notifications, so that none comes at night and no two come close together.
class LocalNotificationsResolver : public Service {
public:
    /// Takes the translated title and description, and the time.
    using Send = Action<const std::string&, const std::string&, DateTime>;

    Promise<> Initialize();
    void Resolve(const Send& send) const;

private:
    LocalNotificationsAggregator& _aggregator = Inject();
    ConfigsProvider& _configs = Inject();

    NightTimeTransfer _night;
    OverlappedNotificationsSelector _selector;
};

}  // namespace Code

/*
 * Settles when the gathered notifications go out and sends them one by one. Each round moves the
 * candidates out of the night, takes one and pushes the rest behind it, until none is left.
 */
#include "ui/notifications/local_notifications_resolver.h"

#include "content/configs/configs_provider.h"
#include "engine/text/localization.h"

namespace Code {

REGISTER_SERVICE(LocalNotificationsResolver);

// Expects a night that runs over midnight, its end hour below its begin hour. Whole hours are
// added, so minutes stay: with a night from 22 to 9, 23:30 gains 9 + 24 - 23 = 10 hours and
// becomes 9:30.
DateTime NightTimeTransfer::Transfer(DateTime time) const {
    const int hour = time.Hour();
    if (hour >= NightTimeEnd && hour < NightTimeBegin) return time;
    const int hoursLeft = hour <= NightTimeEnd ? NightTimeEnd - hour : NightTimeEnd + 24 - hour;
    return time.AddSeconds(int64_t{hoursLeft} * SecondsPerHour);
}

// Needs at least one candidate. Of those no further than the gap from the nearest, the lowest
// priority value wins: with a gap of 60 minutes, 10:30 of value 1 goes before 10:00 of value 2,
// which then moves to 11:30.
NotificationInfo OverlappedNotificationsSelector::TakeNext(List<NotificationInfo>& candidates) const {
    const int64_t gap = int64_t{std::max(MinimumDelayMinutes, 0)} * SecondsPerMinute;
    const DateTime nearest = std::ranges::min(candidates, {}, &NotificationInfo::DateTime).DateTime;
    const auto rank = [&](const NotificationInfo& one) {
        return std::pair(one.DateTime - nearest > gap, one.Priority);
    };
    const auto best = std::ranges::min_element(candidates, {}, rank);

    const NotificationInfo chosen = candidates.RemoveAt(static_cast<int>(best - candidates.begin()));
    for (NotificationInfo& other : candidates)
        other.DateTime = std::max(other.DateTime, chosen.DateTime.AddSeconds(gap));
    return chosen;
}

Promise<> LocalNotificationsResolver::Initialize() {
    const LocalNotificationsConfig& config = *_configs.LocalNotificationsConfig;
    _night = {config.NightTimeBegin, config.NightTimeEnd};
    _selector = {config.MinimumDelayBetweenNotifications};
    return Promise<>::Resolved();
}

void LocalNotificationsResolver::Resolve(const Send& send) const {
    List<NotificationInfo> candidates = _aggregator.AggregateNotifications();
    while (!candidates.IsEmpty()) {
        // The gap behind the last one may have pushed others into the night.
        for (NotificationInfo& candidate : candidates) candidate.DateTime = _night.Transfer(candidate.DateTime);
        // The night only moves times later, so the gap behind the one sent before still holds.
        const NotificationInfo next = _selector.TakeNext(candidates);
        send(Localization::Translate(next.Text.Title), Localization::Translate(next.Text.Description), next.DateTime);
    }
}

}  // namespace Code

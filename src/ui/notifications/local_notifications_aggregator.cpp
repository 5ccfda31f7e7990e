/*
 * Turns the configured entries into dated and worded candidates. `Initialize` copies the entries,
 * and each later call asks the provider of every entry whether it is wanted and when. Texts for a
 * random pick are read from the config at that moment, so two calls may word the same entry
 * differently.
 */
#include "ui/notifications/local_notifications_aggregator.h"

#include "content/configs/configs_provider.h"
#include "engine/core/random.h"
#include "foundation/time/time_provider.h"
#include "scripted/scriptable_events_factory.h"
#include "ui/notifications/notification_time_provider.h"

namespace Code {

REGISTER_SERVICE(LocalNotificationsAggregator);

Promise<> LocalNotificationsAggregator::Initialize() {
    _notifications = _configs.LocalNotificationsConfig->Notifications;
    return Promise<>::Resolved();
}

List<NotificationInfo> LocalNotificationsAggregator::AggregateNotifications() const {
    List<NotificationInfo> candidates;
    const DateTime now = _time.GetDateTime();
    for (const LocalNotificationData& data : _notifications) {
        const auto provider = _factory.Create(data.TimeProviderData);
        if (!provider->NeedNotification()) continue;
        const DateTime time = provider->GetNotificationTime();
        // A time equal to `now` is dropped too; `now` is read once, so all entries are held
        // against the same moment.
        if (time > now) candidates.Add({data.Priority, time, GetNotificationText(data)});
    }
    return candidates;
}

NotificationText LocalNotificationsAggregator::GetNotificationText(const LocalNotificationData& data) const {
    const NotificationText fallback{"Title", "Description"};
    switch (data.TextSource) {
        case NotificationTextSource::Manual: return data.ManualText.value_or(fallback);
        case NotificationTextSource::RandomFromType: {
            const auto texts = _configs.LocalNotificationsConfig->Texts.GetOr(data.TextType());
            // A type without texts falls back, as there is nothing to draw an index from.
            return texts.IsEmpty() ? fallback : texts[Random::Range(0, texts.Count())];
        }
    }
    throw std::out_of_range("TextSource");
}

}  // namespace Code

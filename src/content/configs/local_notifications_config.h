/*
 * Holds the settings for local notifications: when each is due, how urgent it is, and where its
 * text comes from. Texts are either grouped by type or given with the single notification.
 */
#pragma once

#include "foundation/prelude.h"
#include "ui/notifications/notification_time_provider.h"

namespace Code {

// Numbering starts at 1, so a zeroed value matches no name; the field below therefore defaults to
// Medium explicitly.
NAMED_ENUM(LocalNotificationsPriority, High = 1, Medium, Low);
NAMED_ENUM(NotificationTextSource, RandomFromType, Manual);
NAMED_ENUM(NotificationTextType, Reminder, DailyNew, DailyComplete);

/// Both are terms.
struct NotificationText {
    std::string Title;
    std::string Description;

    RECORD(Title, Description);
};

struct LocalNotificationData {
    Ref<ICILocalNotificationTimeProviderData> TimeProviderData;
    LocalNotificationsPriority Priority = LocalNotificationsPriority::Medium;
    NotificationTextSource TextSource{};
    NotificationTextType Text{};
    // Separate from Text, which has a value even when no manual text is given.
    std::optional<NotificationText> ManualText;

    RECORD(TimeProviderData, Priority, TextSource, Text, ManualText);

    NotificationTextType TextType() const { return Text; }
};

/// The reminders that are scheduled when the game goes to the background.
struct LocalNotificationsConfig {
    // Read as hours of the day, the defaults wrap past midnight: 23 and 3 both lie between 22 and
    // 9.
    int NightTimeBegin = 22;
    int NightTimeEnd = 9;
    Dictionary<NotificationTextType, List<NotificationText>> Texts;
    int MinimumDelayBetweenNotifications = 30;  ///< minutes
    List<LocalNotificationData> Notifications;

    RECORD(NightTimeBegin, NightTimeEnd, Texts, MinimumDelayBetweenNotifications, Notifications);
};

}  // namespace Code

/*
 * Carries out the scheduler interface on Android by way of the resolver and the platform's
 * notification center.
 */
#pragma once

#include "foundation/injection/service.h"
#include "ui/notifications/local_notifications_scheduler.h"

namespace Code {

class LocalNotificationsResolver;

/// Schedules on the game's one notification channel.
class AndroidLocalNotificationsScheduler : public Service, public ILocalNotificationsScheduler {
public:
    // Android keeps the user's settings under this id, so another id would make a separate
    // channel.
    static constexpr const char* ChannelId = "Quorbel";

    Promise<> Initialize() override;
    bool HasPermissions() const override { return true; }
    void OpenNotificationSettings() override;
    void Schedule() override;
    void CancelAll() override;

private:
    LocalNotificationsResolver& _resolver = Inject();
};

}  // namespace Code

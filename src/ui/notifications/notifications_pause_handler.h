#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ILocalNotificationsScheduler;
class PlayerDataController;

/// Notifications exist only while the game is in the background: leaving schedules them, coming back cancels them.
class NotificationsPauseHandler : public Service, public IPausable {
public:
    void SetInitialized() { _isInitialized = true; }
    void Pause() override;
    void Unpause() override;

private:
    ILocalNotificationsScheduler& _scheduler = Inject();
    PlayerDataController& _playerData = Inject();

    bool _isInitialized = false;
};

}  // namespace Code

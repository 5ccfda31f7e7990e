#pragma once

#include "content/remote/version_status.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class PlayerDataController;
class RemoteConfigWrapper;
class SplashPopupCanvas;

/// Notes the installed version, and asks the player to update when remote configuration wants a newer build.
class NewVersionChecker : public Service {
public:
    /// Resolves when the player may go on, which is never if the build is too old to be supported.
    Promise<> CheckNewVersion();

private:
    void RecordVersion();
    Promise<> AskToUpdate(BuildVersionStatus status);

    PlayerDataController& _playerData = Inject();
    RemoteConfigWrapper& _remoteConfig = Inject();
    AssetProvider& _assets = Inject();
    SplashPopupCanvas& _splashPopups = Inject();
};

}  // namespace Code

#pragma once

#include "content/remote/new_version_prompt.h"
#include "content/remote/version_status.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ExitViewMediator;
class PlayerDataController;
class RemoteConfigWrapper;
class SplashPopupCanvas;

/// Notes the installed version, and asks the player to update when remote configuration wants a newer build.
class NewVersionChecker : public Service, public INewVersionPrompt {
public:
    Promise<> CheckNewVersion() override;

private:
    void RecordVersion();
    Promise<> AskToUpdate(BuildVersionStatus status);

    PlayerDataController& _playerData = Inject();
    RemoteConfigWrapper& _remoteConfig = Inject();
    AssetProvider& _assets = Inject();
    SplashPopupCanvas& _splashPopups = Inject();
    ExitViewMediator& _backKey = Inject();
};

}  // namespace Code

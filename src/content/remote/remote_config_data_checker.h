#pragma once

#include "foundation/injection/service.h"

namespace Code {

class FirebaseInitializer;
class INewVersionPrompt;
class RemoteRewardChecker;

/// Once a run, as soon as the back end can be asked, checks for a newer build and then for rewards.
class RemoteConfigDataChecker : public Service, public ITickable {
public:
    void Init();
    void Tick() override;

private:
    void OnStorage() { _storageDone = true; }
    void OnRemoteConfig(bool initStart) { _remoteConfigDone |= !initStart; }

    INewVersionPrompt& _newVersion = Inject();
    RemoteRewardChecker& _rewardChecker = Inject();
    FirebaseInitializer& _firebaseInitializer = Inject();

    bool _storageDone = false;
    bool _remoteConfigDone = false;
    bool _checked = false;
};

}  // namespace Code

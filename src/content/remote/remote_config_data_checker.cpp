/*
 * Holds back the version check until storage is ready, the configuration's start-up has ended and
 * there is a user. The first two arrive as events, the user is polled each tick, and rewards
 * follow once the version prompt resolves.
 */
#include "content/remote/remote_config_data_checker.h"

#include "content/remote/new_version_prompt.h"
#include "content/remote/remote_config_wrapper.h"
#include "content/remote/remote_reward_checker.h"
#include "sdks/services/firebase_initializer.h"

namespace Code {

REGISTER_SERVICE(RemoteConfigDataChecker);

void RemoteConfigDataChecker::Init() {
    _firebaseInitializer.OnStorageInitialized.Connect(this, &RemoteConfigDataChecker::OnStorage);
    RemoteConfigWrapper::OnInitializedAnalytics().Connect(this, &RemoteConfigDataChecker::OnRemoteConfig);
}

void RemoteConfigDataChecker::Tick() {
    if (_checked || !_storageDone || !_remoteConfigDone || !_firebaseInitializer.HasCurrentUser()) return;
    // Set before the call, so that the next ticks do not prompt again while the promise is
    // pending.
    _checked = true;
    _newVersion.CheckNewVersion().Then(&_rewardChecker, &RemoteRewardChecker::CheckRewards);
}

}  // namespace Code

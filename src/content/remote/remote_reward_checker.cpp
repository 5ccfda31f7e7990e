/*
 * Asks Firebase for reward packages and passes a non-empty answer to the rewards controller.
 * CheckRewards only starts the request; OnRewardsReceived runs when the answer arrives.
 */
#include "content/remote/remote_reward_checker.h"

#include "playerdata/rewards/remote_rewards_controller.h"
#include "sdks/services/firebase_initializer.h"

namespace Code {

REGISTER_SERVICE(RemoteRewardChecker);

Promise<> RemoteRewardChecker::CheckRewards() {
    if (_firebaseInitializer.IsInitialized) {
        _firebaseInitializer.CheckRemoteRewards().Then(this, &RemoteRewardChecker::OnRewardsReceived);
    } else {
        // Before Firebase is initialised no request goes out, and the caller still gets a resolved
        // promise.
        Log::Exception(Error(Format("Cant check rewards: init:{0}", _firebaseInitializer.IsInitialized)));
    }
    return Promise<>::Resolved();
}

void RemoteRewardChecker::OnRewardsReceived(const List<Ref<RemoteRewardPackage>>& packages) {
    if (!packages.IsEmpty()) _remoteRewardsController.Receive(packages);
}

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

class FirebaseInitializer;
class RemoteRewardsController;
struct RemoteRewardPackage;

/// Asks the back end for reward packages, and hands over any that wait.
class RemoteRewardChecker : public Service {
public:
    /// Resolves at once; the answer comes later.
    Promise<> CheckRewards();

private:
    void OnRewardsReceived(const List<Ref<RemoteRewardPackage>>& packages);

    FirebaseInitializer& _firebaseInitializer = Inject();
    RemoteRewardsController& _remoteRewardsController = Inject();
};

}  // namespace Code

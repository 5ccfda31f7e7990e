#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct RemoteRewardPackage;

/// Keeps the reward packages that the server has sent, until the player claims them.
// UNFINISHED: keeping, offering and paying the packages
class RemoteRewardsController : public Service {
public:
    void Initialize() {}
    void Receive(const List<Ref<RemoteRewardPackage>>& /*packages*/) {}
};

}  // namespace Code

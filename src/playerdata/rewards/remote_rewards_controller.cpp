#include "playerdata/rewards/remote_rewards_controller.h"

namespace Code {

REGISTER_SERVICE(RemoteRewardsController);

}  // namespace Code

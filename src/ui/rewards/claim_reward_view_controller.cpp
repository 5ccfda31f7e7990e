#include "ui/rewards/claim_reward_view_controller.h"

namespace Code {

REGISTER_SERVICE(ClaimRewardViewController);

}  // namespace Code

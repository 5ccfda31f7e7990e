#include "meta/rewards/rewards_state.h"

namespace Code {

REGISTER_SERVICE(RewardsState);

}  // namespace Code

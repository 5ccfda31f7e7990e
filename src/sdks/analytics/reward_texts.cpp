#include "sdks/analytics/economy_events.h"

namespace Code {

// UNFINISHED: the three texts wait for the goods.
std::string EconomyEvents::RewardToString(const ICurrency&) {
    return {};
}
std::string EconomyEvents::RewardsToString(const List<Ref<ICurrency>>&) {
    return {};
}
std::string EconomyEvents::GetStringFromRewards(const List<Ref<ICurrency>>&) {
    return {};
}

}  // namespace Code

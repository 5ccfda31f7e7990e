#pragma once

#include "foundation/prelude.h"

namespace Code {

class CurrencyProcessor;
class EventsObserver;
class ICurrency;
class IGameEvent;
class PlayerDataController;
struct CommonEventAnalyticsData;

namespace EventsUtils {

/// Appends the rewards with their coins, tickets, points, boosters and badges merged, for one reward screen.
void CombineRewards(List<Ref<ICurrency>>& allRewards, const List<Ref<ICurrency>>& rewardsToAdd,
                    CurrencyProcessor& currencyProcessor);

/// What analytics reports of an event of any kind.
CommonEventAnalyticsData GetCommonData(const IGameEvent& event, PlayerDataController& playerData,
                                       const EventsObserver& observer);

}  // namespace EventsUtils

}  // namespace Code

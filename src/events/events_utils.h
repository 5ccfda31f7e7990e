#pragma once

#include "foundation/prelude.h"

namespace Code {

class BookEvent;
class CommonEvent;
class CommonKeysEvent;
class EventsObserver;
class PlayerDataController;
class TravelEvent;
struct CommonEventAnalyticsData;

namespace EventsUtils {

// What analytics reports of an event. Its end comes from the activation that the observer has for its remote id.
CommonEventAnalyticsData GetCommonData(const CommonEvent& event, PlayerDataController& playerData,
                                       const EventsObserver& observer);
CommonEventAnalyticsData GetCommonKeysData(const CommonKeysEvent& event, PlayerDataController& playerData,
                                           const EventsObserver& observer);
CommonEventAnalyticsData GetBookData(const BookEvent& event, PlayerDataController& playerData,
                                     const EventsObserver& observer);
CommonEventAnalyticsData GetTravelData(const TravelEvent& event, PlayerDataController& playerData,
                                       const EventsObserver& observer);

}  // namespace EventsUtils
}  // namespace Code

#include "events/events_utils.h"

#include "sdks/analytics/feature_events.h"

namespace Code::EventsUtils {

CommonEventAnalyticsData GetCommonData(const CommonEvent&, PlayerDataController&, const EventsObserver&) {
    return {};  // UNFINISHED: the common event's name, minutes left, number and progress
}

CommonEventAnalyticsData GetCommonKeysData(const CommonKeysEvent&, PlayerDataController&, const EventsObserver&) {
    return {};  // UNFINISHED: the same of the keys event
}

CommonEventAnalyticsData GetBookData(const BookEvent&, PlayerDataController&, const EventsObserver&) {
    return {};  // UNFINISHED: the same of the book event
}

CommonEventAnalyticsData GetTravelData(const TravelEvent&, PlayerDataController&, const EventsObserver&) {
    return {};  // UNFINISHED: the same of the travel event
}

}  // namespace Code::EventsUtils

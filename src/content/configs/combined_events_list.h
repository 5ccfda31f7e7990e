#pragma once

#include "events/schedule/event_data.h"
#include "foundation/prelude.h"

namespace Code {

struct EventsConfig;
struct OffersConfig;
struct ScheduledCollectionsConfig;

/// The whole schedule: events, then offers, then collections.
class CombinedEventsList {
public:
    CombinedEventsList() = default;
    CombinedEventsList(Ref<EventsConfig> events, Ref<OffersConfig> offers, Ref<ScheduledCollectionsConfig> collections);

    /// Every record, read afresh from the configs so that patches are seen: `for (auto& record : list.Records())`.
    List<Ref<EventData>> Records() const;

private:
    Ref<EventsConfig> _events;
    Ref<OffersConfig> _offers;
    Ref<ScheduledCollectionsConfig> _collections;
};

}  // namespace Code

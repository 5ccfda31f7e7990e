/*
 * Joins the schedules of three configs into one flat list of event records. The object keeps
 * references to the configs and no merged copy, so each call to Records walks them again and costs
 * a new list.
 */
#include "content/configs/combined_events_list.h"

#include "content/configs/events_config.h"
#include "content/configs/offers_config.h"
#include "content/configs/scheduled_collections_config.h"

namespace Code {
namespace {

template <class Config>
void AddTenLists(List<Ref<EventData>>& records, const Config& config) {
    // The order of this list is the order of the records, so everything in Events precedes
    // everything in Events2. A further list in a config stays out of the schedule until it is
    // named here.
    for (const auto* list : {&config.Events, &config.Events2, &config.Events3, &config.Events4, &config.Events5,
                             &config.Events6, &config.Events7, &config.Events8, &config.Events9, &config.Events10}) {
        records.AddRange(*list);
    }
}

}  // namespace

CombinedEventsList::CombinedEventsList(Ref<EventsConfig> events, Ref<OffersConfig> offers,
                                       Ref<ScheduledCollectionsConfig> collections)
    : _events(std::move(events)), _offers(std::move(offers)), _collections(std::move(collections)) {}

List<Ref<EventData>> CombinedEventsList::Records() const {
    List<Ref<EventData>> records;
    // A config may be null, as all three are after default construction; it then adds nothing.
    if (_events) AddTenLists(records, *_events);
    if (_offers) AddTenLists(records, *_offers);
    if (_collections) records.AddRange(_collections->GetEventsAsEnumerable());
    // Lists may hold empty references. Removing them here lets callers use each record without a
    // null test.
    records.RemoveAll([](const Ref<EventData>& record) { return !record; });
    return records;
}

}  // namespace Code

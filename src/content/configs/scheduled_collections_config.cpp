/*
 * Joins the four event lists, in number order, into a new list, duplicates included.
 */
#include "content/configs/scheduled_collections_config.h"

namespace Code {

List<Ref<EventData>> ScheduledCollectionsConfig::GetEventsAsEnumerable() const {
    List<Ref<EventData>> events;
    for (const auto* list : {&Events, &Events2, &Events3, &Events4}) events.AddRange(*list);
    return events;
}

}  // namespace Code

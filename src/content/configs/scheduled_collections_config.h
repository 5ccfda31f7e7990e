#pragma once

#include "events/schedule/event_data.h"
#include "foundation/prelude.h"

namespace Code {

/// The collections that are offered for a limited time.
struct ScheduledCollectionsConfig {
    List<Ref<EventData>> Events, Events2, Events3, Events4;

    RECORD(Events, Events2, Events3, Events4);

    List<Ref<EventData>> GetEventsAsEnumerable() const;
};

}  // namespace Code

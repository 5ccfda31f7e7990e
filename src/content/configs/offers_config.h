#pragma once

#include "events/schedule/event_data.h"
#include "foundation/prelude.h"

namespace Code {

/// The scheduled offers. The ten lists let a patch replace some of them and leave the rest.
struct OffersConfig {
    List<Ref<EventData>> Events, Events2, Events3, Events4, Events5, Events6, Events7, Events8, Events9, Events10;

    RECORD(Events, Events2, Events3, Events4, Events5, Events6, Events7, Events8, Events9, Events10);
};

}  // namespace Code

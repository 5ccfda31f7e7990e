/*
 * Groups default hours, conditions and special offer numbers for event schedules, mostly keyed by
 * event type.
 */
#pragma once

#include "events/event_data_type.h"
#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

struct StartEndHour {
    int StartHour = 0;
    int EndHour = 0;

    RECORD(StartHour, EndHour);
};

/// Starting values for whoever authors a schedule. The game does not load it.
struct DefaultEventsConditionsConfig {
    // The three dictionaries are separate, so an event type can have an entry in one and none in
    // another.
    Dictionary<EventDataType, StartEndHour> DefaultStartEndTimes;
    Dictionary<EventDataType, List<Ref<IConditionData>>> DefaultConditions;
    Dictionary<EventDataType, List<Ref<IConditionData>>> DefaultDisableConditions;
    // These apply to the whole config and not to one event type.
    int SpOffer1Minutes = 0;
    int SpOffer1Stage = 0;
    int SpOffer2Minutes = 0;
    int SpOffer2Stage = 0;

    RECORD(DefaultStartEndTimes, DefaultConditions, DefaultDisableConditions, SpOffer1Minutes, SpOffer1Stage,
           SpOffer2Minutes, SpOffer2Stage);
};

}  // namespace Code

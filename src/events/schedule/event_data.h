#pragma once

#include "events/event_data_type.h"
#include "events/schedule/activation_rules.h"
#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

/// One line of the schedule: which event or offer runs, when, and for whom.
struct EventData {
    std::string EventRefKey;  ///< the remote id, which names the run in saves and analytics
    std::string GameEventId;  ///< the key of its `EventDataModel`
    bool IsActive = true;
    EventDataType EventType{};
    List<Ref<IConditionData>> Conditions;
    /// A running event stops when there are some of these and all hold.
    List<Ref<IConditionData>> DisableConditions;
    Ref<IEventActivationData> Activation = New<DateActivationData>();

    RECORD(EventRefKey, GameEventId, IsActive, EventType, Conditions, DisableConditions, Activation);
};

}  // namespace Code

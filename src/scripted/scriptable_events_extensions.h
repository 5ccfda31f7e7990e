#pragma once

#include "scripted/condition.h"
#include "scripted/scriptable_events_factory.h"

/// The one rule for authored conditions: all must hold, nothing given means yes, and the first no ends the check. A
/// condition that could not be built does not hold.
namespace Code::ScriptableEventsExtensions {

bool CheckConditions(const List<Ref<ICondition>>& conditionInvokers);
bool CheckConditions(const List<Ref<IConditionData>>& conditions, const ScriptableEventsFactory& factory);
bool CheckCondition(const Ref<IConditionData>& condition, const ScriptableEventsFactory& factory);

}  // namespace Code::ScriptableEventsExtensions

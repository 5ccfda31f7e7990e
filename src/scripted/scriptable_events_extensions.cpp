#include "scripted/scriptable_events_extensions.h"

namespace Code::ScriptableEventsExtensions {

bool CheckConditions(const List<Ref<ICondition>>& conditionInvokers) {
    return conditionInvokers.All([](const Ref<ICondition>& condition) { return condition->Check(); });
}

bool CheckConditions(const List<Ref<IConditionData>>& conditions, const ScriptableEventsFactory& factory) {
    return conditions.All([&](const Ref<IConditionData>& condition) { return CheckCondition(condition, factory); });
}

bool CheckCondition(const Ref<IConditionData>& condition, const ScriptableEventsFactory& factory) {
    return !condition || factory.Create(condition)->Check();
}

}  // namespace Code::ScriptableEventsExtensions

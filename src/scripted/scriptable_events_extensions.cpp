#include "scripted/scriptable_events_extensions.h"

namespace Code::ScriptableEventsExtensions {

bool CheckConditions(const List<Ref<ICondition>>& conditionInvokers) {
    return conditionInvokers.All([](const Ref<ICondition>& condition) { return condition && condition->Check(); });
}

bool CheckConditions(const List<Ref<IConditionData>>& conditions, const ScriptableEventsFactory& factory) {
    return conditions.All([&](const Ref<IConditionData>& condition) { return CheckCondition(condition, factory); });
}

bool CheckCondition(const Ref<IConditionData>& condition, const ScriptableEventsFactory& factory) {
    if (!condition) return true;
    // Asked every second by the ads and the events, whatever the game is busy with: a condition that cannot be had
    // right now holds nothing, rather than throwing out of the tick.
    const IConditionData& record = *condition;
    const Ref<ICondition> built = factory.Create(record);
    if (!built) {
        Log::Error(Format("[conditions] {0} could not be built and does not hold", FullTypeName(typeid(record))));
        return false;
    }
    return built->Check();
}

}  // namespace Code::ScriptableEventsExtensions

/*
 * Marks levels premium through the shared helper and keeps its own list of them for the later
 * undo.
 */
#include "events/event_premium_levels.h"

#include "levels/premium_levels_helper.h"

namespace Code {

void EventPremiumLevels::Register(const List<std::string>& levelIds, int step) {
    if (step < 1) return;
    // A step of 3 picks indices 2, 5 and 8.
    for (int64_t i = step - 1; i < levelIds.Count(); i += step)
        _helper.AddPremiumEventLevel(_registered.Add(levelIds[i]));
}

void EventPremiumLevels::Unregister() {
    for (const std::string& levelId : std::exchange(_registered, {})) _helper.RemovePremiumEventLevel(levelId);
}

}  // namespace Code

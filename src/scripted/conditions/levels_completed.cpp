/*
 * Inspects levels-completed records directly, without building their runtime conditions. Each
 * function picks its answer by the record's class and reads the authored count but not the
 * comparison, and LevelsLeft sets that count against the matching counter in the player model.
 */
#include "scripted/conditions/levels_completed.h"

#include "playerdata/model/player_model.h"

namespace Code::LevelsCompletedConditions {

bool IsLevelsKind(const Ref<IConditionData>& condition) {
    return condition && (condition.As<AnyLevelsCompleted>() || condition.As<RegularLevelsCompleted>() ||
                         condition.As<TotalLevelsCompleted>());
}

int RequiredCount(const Ref<IConditionData>& condition) {
    if (!condition) return 0;
    if (const auto any = condition.As<AnyLevelsCompleted>()) return any->LevelsCompleted;
    if (const auto regular = condition.As<RegularLevelsCompleted>()) return regular->LevelsCompleted;
    if (const auto total = condition.As<TotalLevelsCompleted>()) return total->LevelsCompleted;
    return 0;
}

// A record asking for 10 gives 3 when the matching counter stands at 7, and -2 when it stands at
// 12.
int LevelsLeft(const Ref<IConditionData>& condition, const PlayerModel& model) {
    if (!condition) return 0;
    if (const auto any = condition.As<AnyLevelsCompleted>())
        return any->LevelsCompleted - model.NonRestartCompleteCount;
    if (const auto regular = condition.As<RegularLevelsCompleted>()) {
        return regular->LevelsCompleted - model.RegularCompleteCount;
    }
    if (const auto total = condition.As<TotalLevelsCompleted>())
        return total->LevelsCompleted - model.TotalCompleteCount;
    return 0;
}

bool IsOpenFromStart(const Ref<IConditionData>& condition) {
    // A missing condition is not open here, although CheckCondition lets a null one pass.
    if (!condition) return false;
    if (condition.As<TrueConditionData>()) return true;
    // The kind has to be tested first, because RequiredCount also gives 0 for kinds that count no
    // levels.
    return IsLevelsKind(condition) && RequiredCount(condition) == 0;
}

}  // namespace Code::LevelsCompletedConditions

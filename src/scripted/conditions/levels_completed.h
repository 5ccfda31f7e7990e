#pragma once

#include "scripted/conditions/any_levels_completed.h"

namespace Code {

struct PlayerModel;

/// Always holds: content that is open from the start.
struct TrueConditionData : IConditionData {};

/// Counts the completed levels of the gallery.
struct RegularLevelsCompleted : ComparisonConditionData {
    int LevelsCompleted = 0;
    DERIVED_RECORD(ComparisonConditionData, LevelsCompleted);
};

/// Counts every completion, restarts included.
struct TotalLevelsCompleted : ComparisonConditionData {
    int LevelsCompleted = 0;
    DERIVED_RECORD(ComparisonConditionData, LevelsCompleted);
};

struct StoriesCompleted : IConditionData {
    int Amount = 0;
    RECORD(Amount);
};

/// What locked content tells of its levels-completed condition.
namespace LevelsCompletedConditions {

/// Whether it counts completions of one of the three kinds above.
bool IsLevelsKind(const Ref<IConditionData>& condition);
/// The number of completions that the condition asks for; 0 for any other kind, or none.
int RequiredCount(const Ref<IConditionData>& condition);
/// The completions still missing, by the player's counter of that kind; 0 for any other kind. Not clamped.
int LevelsLeft(const Ref<IConditionData>& condition, const PlayerModel& model);
/// Whether it is one of the three kinds and asks for nothing.
bool IsOpenFromStart(const Ref<IConditionData>& condition);

}  // namespace LevelsCompletedConditions

}  // namespace Code

#pragma once

#include "foundation/utils/comparison.h"
#include "scripted/condition.h"

namespace Code {

/// A condition that compares a value of the game with an authored one. `Greater` means that the game's is greater.
struct ComparisonConditionData : IConditionData {
    Code::Comparison Comparison = Code::Comparison::GreaterOrEqual;

    RECORD(Comparison);

    template <class Number>
    bool Holds(Number current, Number authored) const {
        return ComparisonExtensions::Compare(Comparison, current, authored);
    }
};

/// Counts the levels of any kind that were completed for the first time. Most features unlock by it.
struct AnyLevelsCompleted : ComparisonConditionData {
    AnyLevelsCompleted() = default;
    AnyLevelsCompleted(Code::Comparison comparison, int levelsCompleted) : LevelsCompleted(levelsCompleted) {
        Comparison = comparison;
    }

    int LevelsCompleted = 0;

    DERIVED_RECORD(ComparisonConditionData, LevelsCompleted);
};

}  // namespace Code

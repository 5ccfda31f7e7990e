#pragma once

#include "content/configs/booster_type.h"
#include "content/configs/daily_quest_type.h"
#include "content/configs/level_swaps.h"
#include "foundation/prelude.h"
#include "levels/level_type.h"
#include "scripted/condition.h"

namespace Code {

struct DailyQuestProgress;

/// A quest to roll. Its target is a multiple of `BreakPoint` from `Min` to `Max`.
struct DailyQuestData {
    DailyQuestType Type{};
    Code::LevelType LevelType{};
    Code::BoosterType BoosterType{};
    int Min = 0;
    int Max = 0;
    int BreakPoint = 0;

    RECORD(Type, LevelType, BoosterType, Min, Max, BreakPoint);
};

struct DailyQuestRollData {
    List<Ref<IConditionData>> Conditions;
    float Chance = 0;  ///< percent
    List<DailyQuestData> Quests;

    RECORD(Conditions, Chance, Quests);
};

/// One day of the roll table. Its variants are tried in order.
struct DailyQuestConfigData {
    List<DailyQuestRollData> RollVariants;

    RECORD(RollVariants);
};

/// How daily quests are rolled and described, and the secret levels that they unlock.
struct DailyQuestConfig {
    int RefreshHour = 0;
    List<LevelType> EventLevelTypes;
    List<DailyQuestConfigData> RollData;
    /// The roll table starts over when a reset comes this much too late.
    int RollRefreshSeconds = 0;
    List<std::string> Levels;
    std::string CompleteAnyLevelsTerm;
    std::string UnlockArrowsTerm;
    std::string CompleteAnyEventLevelsTerm;
    List<std::string> CompleteLevelsTerms;  ///< by `LevelType`
    List<std::string> UseBoostersTerms;     ///< by `BoosterType`
    List<Code::LevelSwapDataMultiple> LevelSwapDataMultiple;
    bool StreakEnabled = false;

    RECORD(RefreshHour, EventLevelTypes, RollData, RollRefreshSeconds, Levels, CompleteAnyLevelsTerm, UnlockArrowsTerm,
           CompleteAnyEventLevelsTerm, CompleteLevelsTerms, UseBoostersTerms, LevelSwapDataMultiple, StreakEnabled);

    const List<std::string>& LevelsForProcess() const { return Levels; }

    /// The secret levels with the swaps applied. The list stays as it is until a patch changes what it comes from.
    const List<std::string>& GetLevels();

    /// The translated description of a quest.
    std::string GetTerm(const DailyQuestProgress& progress) const;

private:
    LevelOrder _modifiedLevels;
};

}  // namespace Code

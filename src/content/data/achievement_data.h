/*
 * Describes an achievement as data: what is tracked, when it is shown, and a list of stages that
 * each pair a required amount with rewards.
 */
#pragma once

#include "engine/render/sprite.h"
#include "events/achievements/achievement.h"
#include "foundation/prelude.h"
#include "levels/data/data_model.h"
#include "playerdata/goods/currency.h"
#include "scripted/condition.h"

namespace Code {

struct AchievementStage {
    int Required = 0;
    List<Ref<ICurrency>> Rewards;

    RECORD(Required, Rewards);
};

struct AchievementData : DataModel {
    std::string Name;
    std::string Description;
    Ref<IAchievementData> Achievement;
    Ref<IConditionData> ShowCondition;
    /// One for each stage. The last entry repeats.
    List<Sprite> SpriteRefs;
    // The position of a stage also picks its picture in SpriteRefs, so reordering stages means
    // reordering the pictures too.
    List<AchievementStage> Stages;

    DERIVED_RECORD(DataModel, Name, Description, Achievement, ShowCondition, SpriteRefs, Stages);
};

}  // namespace Code

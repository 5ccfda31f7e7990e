#pragma once

#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

/// Win rewards by kind of level, and the factors offered for watching an ad. Other kinds pay by difficulty band.
struct LevelRewardConfig {
    int DefaultRewardMultiplier = 2;
    int PremiumRewardMultiplier = 5;
    int StoryRewardMultiplier = 3;
    int CollectionsRewardMultiplier = 3;
    Ref<ICurrency> DailyLevelReward;
    Ref<ICurrency> DailyStreakReward;
    Ref<ICurrency> SecretLevelReward;
    Ref<ICurrency> StoryLevelReward;
    Ref<ICurrency> CollectionsLevelReward;
    float DeclineAnimationDuration = 0;
    float DeclineAnimationDelay = 0;

    RECORD(DefaultRewardMultiplier, PremiumRewardMultiplier, StoryRewardMultiplier, CollectionsRewardMultiplier,
           DailyLevelReward, DailyStreakReward, SecretLevelReward, StoryLevelReward, CollectionsLevelReward,
           DeclineAnimationDuration, DeclineAnimationDelay);
};

}  // namespace Code

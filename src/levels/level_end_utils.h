#pragma once

#include "content/configs/ad_placements.h"
#include "levels/level_type.h"

namespace Code::LevelEndUtils {

/// The placement of the ad that multiplies a level's reward.
constexpr RewardedPlacementType GetPlacementType(bool isPremiumLevel, LevelType levelType) {
    if (isPremiumLevel) return RewardedPlacementType::PremiumMultiplier;
    switch (levelType) {
        case LevelType::Calendar: return RewardedPlacementType::DailyMultiplier;
        case LevelType::Secret: return RewardedPlacementType::SecretMultiplier;
        default: return RewardedPlacementType::CommonMultiplier;
    }
}

}  // namespace Code::LevelEndUtils

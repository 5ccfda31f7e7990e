#pragma once

#include "content/configs/ad_placements.h"
#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

/// A placement cools down once it has been watched `MaxViews` times.
struct RewardedAdPlacement {
    bool Enabled = false;
    RewardedPlacementType PlacementId{};
    int MaxViews = 0;
    int CooldownSeconds = 0;

    RECORD(Enabled, PlacementId, MaxViews, CooldownSeconds);
};

/// Which rewarded ads are offered, and how often.
struct RewardedAdsConfig {
    bool IsEnabled = false;
    bool StartWithConditions = false;
    Ref<IConditionData> LevelCondition;
    bool ReplaceWithInterIfRevenueLarger = false;
    int TotalMaxViews = 0;
    int TotalCooldownSeconds = 0;
    List<RewardedAdPlacement> Placements;

    RECORD(IsEnabled, StartWithConditions, LevelCondition, ReplaceWithInterIfRevenueLarger, TotalMaxViews,
           TotalCooldownSeconds, Placements);
};

}  // namespace Code

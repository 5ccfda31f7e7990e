#pragma once

#include "content/configs/gift.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"
#include "scripted/conditions/any_levels_completed.h"

namespace Code {

struct TileRushReward {
    int Tiles = 0;
    Code::GiftSize GiftSize{};
    List<Ref<ICurrency>> Rewards;

    RECORD(Tiles, GiftSize, Rewards);
};

/// Tiles rush: golden tiles collected in time earn a ladder of gifts.
struct TileRushConfig {
    bool Enabled = false;
    Ref<AnyLevelsCompleted> Condition;
    int Days = 0;
    int StartHour = 0;
    int EndHour = 0;
    List<TileRushReward> Rewards;
    float MainMenuRewardDelay = 1.5f;

    RECORD(Enabled, Condition, Days, StartHour, EndHour, Rewards, MainMenuRewardDelay);
};

}  // namespace Code

#pragma once

#include "content/configs/gift.h"
#include "events/event_theme.h"

namespace Code {

class ICurrency;

/// Some levels, and the lock behind them that their keys open. The last stage's lock is the chest.
struct CommonKeyStage {
    int KeysToComplete = 0;
    List<std::string> Levels;
    List<Ref<ICurrency>> Rewards;
    GiftSize GiftType = GiftSize::Small;

    RECORD(KeysToComplete, Levels, Rewards, GiftType);
};

/// What a keys event is made of.
struct CommonKeysEventData : ThemedEventData {
    bool HasPremiumLevels = false;
    /// Counts on across the stages.
    int PremiumLevelsStep = 0;
    bool UseBigArrows = false;
    std::string ClaimRewardStageDescTerm = "keys_event.stage_reward";
    std::string ClaimRewardFinalDescTerm = "keys_event.chest_reward";
    List<CommonKeyStage> Stages;

    DERIVED_RECORD(ThemedEventData, HasPremiumLevels, PremiumLevelsStep, UseBigArrows, ClaimRewardStageDescTerm,
                   ClaimRewardFinalDescTerm, Stages);

    EventDataType Type() const override { return EventDataType::CommonKeysEvent; }
};

}  // namespace Code

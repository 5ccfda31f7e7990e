#pragma once

#include "content/configs/sound_clip.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"
#include "scripted/condition.h"

namespace Code {

/// A sector of the wheel.
struct ChanceReward {
    Sprite OverrideCurrencyIcon;
    Ref<ICurrency> Reward;
    float Chance = 0;

    RECORD(OverrideCurrencyIcon, Reward, Chance);
};

/// The fortune wheel.
struct WheelConfig {
    bool Enabled = false;
    Ref<IConditionData> Condition;
    int LevelsToSpin = 0;
    List<ChanceReward> Rewards;
    /// The sectors that the first spins win. Later spins are drawn by chance.
    List<int> StrictRewardsOrder;
    /// Takes the place of a skin that is already owned.
    ChanceReward RewardAfterSkin;
    List<std::string> AvailableSkins;
    int WheelSpins = 0;
    float SlowDistance = 0;
    float StartSpeed = 0;
    float MinSpeed = 0;
    float OpenDelay = 0;
    float WidgetRotateDuration = 0;
    float WidgetPauseDuration = 0;
    SoundClip SpinTapSound;
    int TapSoundDegree = 0;

    RECORD(Enabled, Condition, LevelsToSpin, Rewards, StrictRewardsOrder, RewardAfterSkin, AvailableSkins, WheelSpins,
           SlowDistance, StartSpeed, MinSpeed, OpenDelay, WidgetRotateDuration, WidgetPauseDuration, SpinTapSound,
           TapSoundDegree);
};

}  // namespace Code

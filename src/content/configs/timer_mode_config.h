#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "playerdata/goods/currency.h"

namespace Code {

/// Levels played against the clock.
struct TimerModeConfig {
    Sprite TimerCellSprite;
    float SecondsPerTile = 0;
    float SecondsGainForGoldTile = 0;
    int RedTimerThreshholdSeconds = 0;
    bool PriceRestoreEnabled = false;
    /// The price of the n-th purchase of time. The last entry repeats.
    List<Ref<ICurrency>> RestorePrices;
    float PriceTimeRestoreSeconds = 0;
    float MissTimePenalty = 0;
    int TimerCellsForRestore = 0;
    Color RedTextColor;
    Color BlueTextColor;
    Color SuperHardGradientColor;
    Color HardGradientColor;

    RECORD(TimerCellSprite, SecondsPerTile, SecondsGainForGoldTile, RedTimerThreshholdSeconds, PriceRestoreEnabled,
           RestorePrices, PriceTimeRestoreSeconds, MissTimePenalty, TimerCellsForRestore, RedTextColor, BlueTextColor,
           SuperHardGradientColor, HardGradientColor);
};

}  // namespace Code

#pragma once

#include "content/configs/bomb_booster_config_data.h"
#include "content/configs/booster_type.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "levels/level_type.h"
#include "playerdata/goods/currency.h"
#include "scripted/condition.h"

namespace Code {

struct ActiveBoosterData {
    BoosterType Booster{};
    LevelGameplayType Gameplay{};  ///< a mask of the level kinds whose bar shows the booster

    RECORD(Booster, Gameplay);
};

struct BoosterAndSprite {
    BoosterType Booster{};
    Engine::Sprite Sprite;

    RECORD(Booster, Sprite);
};

struct BoosterProgressivePrice {
    BoosterType Booster{};
    /// Coins for the n-th purchase in a level. The last entry repeats.
    List<int> Price;

    RECORD(Booster, Price);
};

struct BoosterConfigData {
    BoosterType Type{};
    int StartAmount = 0;
    int AddForCurrencyAmount = 0;
    bool HasTutorial = false;
    std::string TutorialID;
    Ref<ICurrency> Price;
    List<Ref<IConditionData>> Conditions;

    // Each of these is read only from the entry of the booster that it names.
    float GlobalHintSeconds = 0;
    int GlobalHintLoopsForAnimation = 0;
    float MagnetZoomOutCameraDuration = 0;
    float MagnetDelayBeforeUnlock = 0;
    float MagnetUnlockDelay = 0;
    float LifeDefenseHintTextOffsetY = 0;
    float LifeDefenseHintTextScale = 0;
    BombBoosterConfigData BombData;
    float FreezeSeconds = 0;

    RECORD(Type, StartAmount, AddForCurrencyAmount, HasTutorial, TutorialID, Price, Conditions, GlobalHintSeconds,
           GlobalHintLoopsForAnimation, MagnetZoomOutCameraDuration, MagnetDelayBeforeUnlock, MagnetUnlockDelay,
           LifeDefenseHintTextOffsetY, LifeDefenseHintTextScale, BombData, FreezeSeconds);
};

/// Which boosters are offered, when they unlock, what they cost and how they act.
struct BoostersConfig {
    static constexpr int BottomTimerFlags = 64;
    static constexpr int AutoPlateFlags = 32;
    static constexpr int BoosterButtonTimerFillFlags = 80;

    List<ActiveBoosterData> ActiveBoosters;  ///< in the order of the bar
    List<BoosterAndSprite> SpritesForBoosters;
    List<BoosterConfigData> BoostersData;  ///< by `BoosterType`
    List<BoosterProgressivePrice> ProgressivePrices;

    RECORD(ActiveBoosters, SpritesForBoosters, BoostersData, ProgressivePrices);

    /// The booster's own picture, the one its button and the goods of the offers show; none for a type without one.
    Engine::Sprite SpriteOf(BoosterType type) const {
        return SpritesForBoosters.FindOr([type](const BoosterAndSprite& entry) { return entry.Booster == type; })
            .Sprite;
    }

    /// A type that the list does not reach has no data: no start amount, price, tutorial or conditions.
    const BoosterConfigData& DataOf(BoosterType type) const {
        static const BoosterConfigData none;
        return BoostersData.HasIndex(static_cast<int>(type)) ? BoostersData[type] : none;
    }
};

}  // namespace Code

#pragma once

#include "foundation/prelude.h"

namespace Code {

/// A sound by its asset key. An empty key plays nothing.
struct SoundClip {
    std::string AssetID;
    float Volume = 1;

    RECORD(AssetID, Volume);
};

NAMED_ENUM(SoundType, ButtonClick, ItemPickUp, ItemDrop, TrashBin, StageWin, ButtonClick2, WrongMove, CoinSpawn,
           CoinGain, GoldenArrowGain, StoriesUnlockedPictureOpen, CollectionUnlockedOpen, CollectionUnlockedCardWave,
           LifeDefense, LavaTick, LavaPlayerJump, LavaPlayerLand, LavaBotJump, LavaBotLand, LavaDrown, LavaReward,
           LongArrow, TrainStart);

NAMED_ENUM(HapticType, Light, Medium, Heavy, HapticType_COUNT);

}  // namespace Code

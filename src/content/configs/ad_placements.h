/*
 * Names the places where ads can appear and declares the tables that turn them into text ids. The
 * tables are extern, so the whole program shares the single copy defined in the source file.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(InterstitialPlacementType, LevelEnd, LevelEndContinue, LevelStart, LevelNoMovesRestart_NOT_USED,
           ClaimBoosterReward, LevelNoHeartsRestart, StoryNextStage, WinLevelSelect, LevelExit);

// Values count up from 0 to Offers at 29, then jump to CoinsBank at 31, which makes EnergyRestore
// 34. Number 30 belongs to no placement, so do not loop over the range as if it had no gap.
// Inserting a name in the middle would shift those after it, up to the fixed 31.
NAMED_ENUM(RewardedPlacementType, Coins, HintBank, MagnetBank, BombBank, HammerBank, UnlimEnergy, BoosterLevelStart,
           EnergyOffer, WinStreakRestore, PremiumLevel, RoomImprove, StarsMultiply, Bucket, NoMoves_NOT_USED,
           PastDailyLevel, NoHearts, HintField, MagnetField, BombField, HammerField, SkinShop, CommonMultiplier,
           SecretMultiplier, DailyMultiplier, PremiumMultiplier, Stories, Collections, GlobalHintField,
           LifeDefenseField, Offers, CoinsBank = 31, PassEventStage, KeyRestore, EnergyRestore);

// The names under which the ad mediation and analytics know the placements.

namespace InterPlacementsNames {
extern const Dictionary<InterstitialPlacementType, std::string> PlacementIds;
}

namespace RewardedPlacementsNames {
extern const Dictionary<RewardedPlacementType, std::string> PlacementIds;
}

namespace BannerPlacementNames {
inline constexpr const char* Game = "game";
}

}  // namespace Code

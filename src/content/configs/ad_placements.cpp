/*
 * Maps each ad placement to the text id that outside services know it by, in one table for
 * interstitial ads and one for rewarded ads. Both tables are built during static initialisation
 * and are constant afterwards. Code in another source file must not read them from its own static
 * initialisers, because C++ does not fix the order between files. Every enumerator of both enums
 * has an entry here, and a new one needs its own entry to keep lookups working.
 */
#include "content/configs/ad_placements.h"

namespace Code {

// Ids here follow one pattern, the prefix "ad_interstitial_" and then the enumerator in snake
// case, so LevelEndContinue becomes "ad_interstitial_level_end_continue". The placement marked as
// not used keeps its row too, so the table covers the whole enum.
const Dictionary<InterstitialPlacementType, std::string> InterPlacementsNames::PlacementIds{
    {InterstitialPlacementType::LevelEnd, "ad_interstitial_level_end"},
    {InterstitialPlacementType::LevelEndContinue, "ad_interstitial_level_end_continue"},
    {InterstitialPlacementType::LevelStart, "ad_interstitial_level_start"},
    {InterstitialPlacementType::LevelNoMovesRestart_NOT_USED, "ad_interstitial_level_no_moves_restart_not_used"},
    {InterstitialPlacementType::ClaimBoosterReward, "ad_interstitial_claim_booster_reward"},
    {InterstitialPlacementType::LevelNoHeartsRestart, "ad_interstitial_level_no_hearts_restart"},
    {InterstitialPlacementType::StoryNextStage, "ad_interstitial_story_next_stage"},
    {InterstitialPlacementType::WinLevelSelect, "ad_interstitial_win_level_select"},
    {InterstitialPlacementType::LevelExit, "ad_interstitial_level_exit"},
};

// Look ids up here and never build them from the enumerator, as they follow no single pattern.
// HintBank has both the "ad_rewarded_" prefix and the "_placement" suffix, PremiumLevel has only
// the prefix, and SkinShop has neither. Some wording differs as well: BoosterLevelStart is
// "ad_rewarded_booster_start_placement", and CommonMultiplier is "common_reward_multiplied".
// Renaming an enumerator therefore leaves its id alone, while editing a string changes what the
// outside services receive.
const Dictionary<RewardedPlacementType, std::string> RewardedPlacementsNames::PlacementIds{
    {RewardedPlacementType::Coins, "ad_rewarded_coins_placement"},
    {RewardedPlacementType::HintBank, "ad_rewarded_hint_bank_placement"},
    {RewardedPlacementType::MagnetBank, "ad_rewarded_magnet_bank_placement"},
    {RewardedPlacementType::BombBank, "ad_rewarded_bomb_bank_placement"},
    {RewardedPlacementType::HammerBank, "ad_rewarded_hammer_bank_placement"},
    {RewardedPlacementType::UnlimEnergy, "ad_rewarded_unlim_energy_placement"},
    {RewardedPlacementType::BoosterLevelStart, "ad_rewarded_booster_start_placement"},
    {RewardedPlacementType::EnergyOffer, "ad_rewarded_energy_offer_placement"},
    {RewardedPlacementType::WinStreakRestore, "ad_rewarded_win_streak_restore_placement"},
    {RewardedPlacementType::PremiumLevel, "ad_rewarded_premium_level"},
    {RewardedPlacementType::RoomImprove, "ad_rewarded_room_improve"},
    {RewardedPlacementType::StarsMultiply, "ad_rewarded_stars_multiply"},
    {RewardedPlacementType::Bucket, "ad_rewarded_bucket"},
    {RewardedPlacementType::NoMoves_NOT_USED, "no_moves_not_used"},
    {RewardedPlacementType::PastDailyLevel, "past_daily_level"},
    {RewardedPlacementType::NoHearts, "no_hearts"},
    {RewardedPlacementType::HintField, "ad_rewarded_hint_field_placement"},
    {RewardedPlacementType::MagnetField, "ad_rewarded_magnet_field_placement"},
    {RewardedPlacementType::BombField, "ad_rewarded_bomb_field_placement"},
    {RewardedPlacementType::HammerField, "ad_rewarded_hammer_field_placement"},
    {RewardedPlacementType::SkinShop, "skin_shop"},
    {RewardedPlacementType::CommonMultiplier, "common_reward_multiplied"},
    {RewardedPlacementType::SecretMultiplier, "secret_reward_multiplied"},
    {RewardedPlacementType::DailyMultiplier, "daily_reward_multiplied"},
    {RewardedPlacementType::PremiumMultiplier, "premium_reward_multiplied"},
    {RewardedPlacementType::Stories, "stories"},
    {RewardedPlacementType::Collections, "collections"},
    // The global hint and the life shield are bought with an ad on the board, as the other boosters are, and showing
    // an ad looks its placement up by name: without these two that lookup would throw at the booster's tap.
    {RewardedPlacementType::GlobalHintField, "ad_rewarded_global_hint_field_placement"},
    {RewardedPlacementType::LifeDefenseField, "ad_rewarded_life_defense_field_placement"},
    {RewardedPlacementType::Offers, "offers"},
    {RewardedPlacementType::CoinsBank, "ad_rewarded_coins_bank_placement"},
    {RewardedPlacementType::PassEventStage, "ad_rewarded_pass_event_stage"},
    {RewardedPlacementType::KeyRestore, "ad_rewarded_key_event_ingame_restore"},
    {RewardedPlacementType::EnergyRestore, "ad_rewarded_energy_restore"},
};

}  // namespace Code

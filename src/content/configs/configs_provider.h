/*
 * Gathers the game's configs as public references in one service, so that a reader injects the
 * provider and takes the field it needs. The fields start out null and are filled by asynchronous
 * loads: `LoadAudioConfig` sets one of them early, and `Initialize` sets them all, then raises
 * `Initialized`. The private loaders split that work by where the data comes from and where it
 * goes.
 */
#pragma once

#include "foundation/injection/service.h"

namespace Code {

// Declarations are enough for the `Ref` fields below, so a change inside one config does not
// recompile everything that includes this header.
class AssetProvider;
struct AchievementsConfig;
struct AudioConfig;
struct BankConfig;
struct BannerAdsConfig;
struct BlockedAreasConfig;
struct BoostersConfig;
struct CalendarLevelsConfig;
struct CoinsConfig;
struct CollectionsConfig;
struct CommonKeysConfig;
struct ContinueConfig;
struct CurrencyConfig;
struct CustomLevelsConfig;
struct DailyQuestConfig;
struct EnergyConfig;
struct EventsConfig;
struct GalleryRowsConfig;
struct GameConfig;
struct GameDifficultyConfig;
struct InterstitialAdsConfig;
struct LavaConfig;
struct LevelRewardConfig;
struct LevelTagsConfig;
struct LocalNotificationsConfig;
struct MergeFieldConfig;
struct MergeViewsConfig;
struct NewStartConfig;
struct OffersArtConfig;
struct OffersConfig;
struct PiggyBankConfig;
struct PremiumLevelsConfig;
struct QuickSolveConfig;
struct RateUsConfig;
struct ReturnBonusConfig;
struct RewardedAdsConfig;
struct SaveDelayConfig;
struct ScheduledCollectionsConfig;
struct SetCoinsFlagConfig;
struct SkinsConfig;
struct StoriesConfig;
struct TileRushConfig;
struct TimerModeConfig;
struct TravelEnergyConfig;
struct TutorialsToDisableConfig;
struct WheelConfig;
struct WinRatesConfig;
struct WinScreenAnimationConfig;

/// Holds the game's tuning for the whole run. Include the header of each config that you read.
/// Remote patches rewrite these objects in place: keep no reference to a part of one across a frame.
class ConfigsProvider : public Service {
public:
    // Most fields carry the name of their type. `Code::` keeps the two apart, since within the
    // class the plain name means the field.
    Ref<Code::CustomLevelsConfig> CustomLevelsConfig;
    // The type is `MergeFieldConfig`, and the asset is looked up by that name, not by the field's.
    Ref<Code::MergeFieldConfig> FieldConfig;
    Ref<Code::MergeViewsConfig> MergeViewsConfig;
    Ref<Code::PremiumLevelsConfig> PremiumLevelsConfig;
    Ref<Code::GameConfig> GameConfig;
    Ref<Code::DailyQuestConfig> DailyQuestConfig;
    Ref<Code::CoinsConfig> CoinsConfig;
    Ref<Code::GameDifficultyConfig> GameDifficultyConfig;
    // Named differently from its type, `TutorialsToDisableConfig`, which supplies the key.
    Ref<Code::TutorialsToDisableConfig> DisabledTutorialsConfig;
    // Named differently from its type, `CalendarLevelsConfig`, which supplies the key.
    Ref<Code::CalendarLevelsConfig> CalendarConfig;
    Ref<Code::BoostersConfig> BoostersConfig;
    Ref<Code::CollectionsConfig> CollectionsConfig;
    Ref<Code::ScheduledCollectionsConfig> ScheduledCollectionsConfig;
    Ref<Code::StoriesConfig> StoriesConfig;
    Ref<Code::SkinsConfig> SkinsConfig;
    Ref<Code::LevelRewardConfig> LevelRewardConfig;
    Ref<Code::NewStartConfig> NewStartConfig;
    Ref<Code::BankConfig> BankConfig;
    Ref<Code::TimerModeConfig> TimerModeConfig;
    Ref<Code::RateUsConfig> RateUsConfig;
    Ref<Code::CurrencyConfig> CurrencyConfig;
    Ref<Code::PiggyBankConfig> PiggyBankConfig;
    Ref<Code::WheelConfig> WheelConfig;
    Ref<Code::EventsConfig> EventsConfig;
    Ref<Code::GalleryRowsConfig> GalleryRowsConfig;
    Ref<Code::WinScreenAnimationConfig> WinScreenAnimationConfig;
    Ref<Code::TileRushConfig> TileRushConfig;
    Ref<Code::OffersConfig> OffersConfig;
    Ref<Code::SaveDelayConfig> SaveDelayConfig;
    Ref<Code::AchievementsConfig> AchievementsConfig;
    Ref<Code::InterstitialAdsConfig> InterstitialAdsConfig;
    Ref<Code::RewardedAdsConfig> RewardedAdsConfig;
    // Can be set while the other fields are still null, when `LoadAudioConfig` has run ahead of
    // `Initialize`.
    Ref<Code::AudioConfig> AudioConfig;
    Ref<Code::LocalNotificationsConfig> LocalNotificationsConfig;
    Ref<Code::BannerAdsConfig> BannerAdsConfig;
    Ref<Code::LevelTagsConfig> LevelTagsConfig;
    Ref<Code::SetCoinsFlagConfig> SetCoinsFlagConfig;
    Ref<Code::TravelEnergyConfig> TravelEnergyConfig;
    Ref<Code::OffersArtConfig> OffersArtConfig;
    // Loaded apart from the others, because its rates come from a separate text table that is
    // applied to the object afterwards.
    Ref<Code::WinRatesConfig> WinRatesConfig;
    Ref<Code::CommonKeysConfig> CommonKeysConfig;
    Ref<Code::BlockedAreasConfig> BlockedAreasConfig;
    Ref<Code::QuickSolveConfig> QuickSolveConfig;
    Ref<Code::ContinueConfig> ContinueConfig;
    Ref<Code::LavaConfig> LavaConfig;
    Ref<Code::EnergyConfig> EnergyConfig;
    Ref<Code::ReturnBonusConfig> ReturnBonusConfig;

    // Turns true at the end of `Initialize`, after the configs, the win rates and the level
    // difficulties. A true value does not promise that each field is set, since a config missing
    // from the catalogue leaves its field null.
    bool Initialized = false;

    /// A config that the catalogue lacks is reported and left null. Any other failure rejects.
    Promise<> Initialize();
    /// The sounds' config alone, ahead of the others, so that the first screens' buttons can click.
    Promise<> LoadAudioConfig();

private:
    // The bodies of these templates are in the source file, so they can be instantiated only
    // there.
    template <class Config>
    Promise<> Load(Ref<Config> ConfigsProvider::* field);
    /// The configs of these fields, each as `Load` does.
    template <auto... Fields>
    Promise<> LoadAll();
    // Sets `WinRatesConfig`, then reads the rates into it, in that order.
    Promise<> LoadWinRates();
    // Fills `LevelDifficultyInfo`, which is not one of the fields above.
    Promise<> LoadLevelDifficulties();

    // A reference, so it is bound when the provider is constructed and cannot be changed later.
    AssetProvider& _assetProvider = Inject();
};

}  // namespace Code

#include "content/configs/configs_provider.h"

#include "content/assets/asset_provider.h"
#include "content/configs/achievements_config.h"
#include "content/configs/audio_config.h"
#include "content/configs/bank_config.h"
#include "content/configs/banner_ads_config.h"
#include "content/configs/blocked_areas_config.h"
#include "content/configs/boosters_config.h"
#include "content/configs/calendar_levels_config.h"
#include "content/configs/coins_config.h"
#include "content/configs/collections_config.h"
#include "content/configs/common_keys_config.h"
#include "content/configs/continue_config.h"
#include "content/configs/currency_config.h"
#include "content/configs/custom_levels_config.h"
#include "content/configs/daily_quest_config.h"
#include "content/configs/energy_config.h"
#include "content/configs/events_config.h"
#include "content/configs/gallery_rows_config.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/interstitial_ads_config.h"
#include "content/configs/lava_config.h"
#include "content/configs/level_difficulty_info.h"
#include "content/configs/level_reward_config.h"
#include "content/configs/level_tags_config.h"
#include "content/configs/local_notifications_config.h"
#include "content/configs/merge_field_config.h"
#include "content/configs/merge_views_config.h"
#include "content/configs/new_start_config.h"
#include "content/configs/offers_art_config.h"
#include "content/configs/offers_config.h"
#include "content/configs/piggy_bank_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/configs/quick_solve_config.h"
#include "content/configs/rate_us_config.h"
#include "content/configs/return_bonus_config.h"
#include "content/configs/rewarded_ads_config.h"
#include "content/configs/save_delay_config.h"
#include "content/configs/scheduled_collections_config.h"
#include "content/configs/set_coins_flag_config.h"
#include "content/configs/skins_config.h"
#include "content/configs/stories_config.h"
#include "content/configs/tile_rush_config.h"
#include "content/configs/timer_mode_config.h"
#include "content/configs/travel_energy_config.h"
#include "content/configs/tutorials_to_disable_config.h"
#include "content/configs/wheel_config.h"
#include "content/configs/win_rates_config.h"
#include "content/configs/win_screen_animation_config.h"

namespace Code {

REGISTER_SERVICE(ConfigsProvider);

template <class Config>
Promise<> ConfigsProvider::Load(Ref<Config> ConfigsProvider::* field) {
    return _assetProvider.LoadSingleConfig<Config>().Then(
        this, [this, field](const Ref<Config>& config) { this->*field = config; });
}

Promise<> ConfigsProvider::Initialize() {
    co_await Promises::All({
        Load(&ConfigsProvider::CustomLevelsConfig),
        Load(&ConfigsProvider::FieldConfig),
        Load(&ConfigsProvider::MergeViewsConfig),
        Load(&ConfigsProvider::PremiumLevelsConfig),
        Load(&ConfigsProvider::GameConfig),
        Load(&ConfigsProvider::DailyQuestConfig),
        Load(&ConfigsProvider::CoinsConfig),
        Load(&ConfigsProvider::GameDifficultyConfig),
        Load(&ConfigsProvider::DisabledTutorialsConfig),
        Load(&ConfigsProvider::CalendarConfig),
        Load(&ConfigsProvider::BoostersConfig),
        Load(&ConfigsProvider::CollectionsConfig),
        Load(&ConfigsProvider::ScheduledCollectionsConfig),
        Load(&ConfigsProvider::StoriesConfig),
        Load(&ConfigsProvider::SkinsConfig),
        Load(&ConfigsProvider::LevelRewardConfig),
        Load(&ConfigsProvider::NewStartConfig),
        Load(&ConfigsProvider::BankConfig),
        Load(&ConfigsProvider::TimerModeConfig),
        Load(&ConfigsProvider::RateUsConfig),
        Load(&ConfigsProvider::CurrencyConfig),
        Load(&ConfigsProvider::PiggyBankConfig),
        Load(&ConfigsProvider::WheelConfig),
        Load(&ConfigsProvider::EventsConfig),
        Load(&ConfigsProvider::GalleryRowsConfig),
        Load(&ConfigsProvider::WinScreenAnimationConfig),
        Load(&ConfigsProvider::TileRushConfig),
        Load(&ConfigsProvider::OffersConfig),
        Load(&ConfigsProvider::SaveDelayConfig),
        Load(&ConfigsProvider::AchievementsConfig),
        Load(&ConfigsProvider::InterstitialAdsConfig),
        Load(&ConfigsProvider::RewardedAdsConfig),
        Load(&ConfigsProvider::AudioConfig),
        Load(&ConfigsProvider::LocalNotificationsConfig),
        Load(&ConfigsProvider::BannerAdsConfig),
        Load(&ConfigsProvider::LevelTagsConfig),
        Load(&ConfigsProvider::SetCoinsFlagConfig),
        Load(&ConfigsProvider::TravelEnergyConfig),
        Load(&ConfigsProvider::OffersArtConfig),
        LoadWinRates(),
        Load(&ConfigsProvider::CommonKeysConfig),
        Load(&ConfigsProvider::BlockedAreasConfig),
        Load(&ConfigsProvider::QuickSolveConfig),
        Load(&ConfigsProvider::ContinueConfig),
        Load(&ConfigsProvider::LavaConfig),
        Load(&ConfigsProvider::EnergyConfig),
        Load(&ConfigsProvider::ReturnBonusConfig),
        LoadLevelDifficulties(),
    });
    Initialized = true;
}

Promise<> ConfigsProvider::LoadAudioConfig() {
    return Load(&ConfigsProvider::AudioConfig);
}

Promise<> ConfigsProvider::LoadWinRates() {
    co_await Load(&ConfigsProvider::WinRatesConfig);
    const auto table = co_await _assetProvider.Load<TextAsset>("WinRates");
    WinRatesConfig->Initialize(table->Text);
}

Promise<> ConfigsProvider::LoadLevelDifficulties() {
    const auto table = co_await _assetProvider.Load<TextAsset>("LevelDifficultyInfo");
    LevelDifficultyInfo::Initialize(table->Text);
}

}  // namespace Code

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
Promise<> ConfigsProvider::Load(Ref<Config>& field) {
    return _assetProvider.LoadSingleConfig<Config>().Then(this,
                                                          [&field](const Ref<Config>& config) { field = config; });
}

Promise<> ConfigsProvider::Initialize() {
    co_await Promises::All({
        Load(CustomLevelsConfig),
        Load(FieldConfig),
        Load(MergeViewsConfig),
        Load(PremiumLevelsConfig),
        Load(GameConfig),
        Load(DailyQuestConfig),
        Load(CoinsConfig),
        Load(GameDifficultyConfig),
        Load(DisabledTutorialsConfig),
        Load(CalendarConfig),
        Load(BoostersConfig),
        Load(CollectionsConfig),
        Load(ScheduledCollectionsConfig),
        Load(StoriesConfig),
        Load(SkinsConfig),
        Load(LevelRewardConfig),
        Load(NewStartConfig),
        Load(BankConfig),
        Load(TimerModeConfig),
        Load(RateUsConfig),
        Load(CurrencyConfig),
        Load(PiggyBankConfig),
        Load(WheelConfig),
        Load(EventsConfig),
        Load(GalleryRowsConfig),
        Load(WinScreenAnimationConfig),
        Load(TileRushConfig),
        Load(OffersConfig),
        Load(SaveDelayConfig),
        Load(AchievementsConfig),
        Load(InterstitialAdsConfig),
        Load(RewardedAdsConfig),
        Load(AudioConfig),
        Load(LocalNotificationsConfig),
        Load(BannerAdsConfig),
        Load(LevelTagsConfig),
        Load(SetCoinsFlagConfig),
        Load(TravelEnergyConfig),
        Load(OffersArtConfig),
        LoadWinRates(),
        Load(CommonKeysConfig),
        Load(BlockedAreasConfig),
        Load(QuickSolveConfig),
        Load(ContinueConfig),
        Load(LavaConfig),
        Load(EnergyConfig),
        Load(ReturnBonusConfig),
        LoadLevelDifficulties(),
    });
    Initialized = true;
}

Promise<> ConfigsProvider::LoadWinRates() {
    co_await Load(WinRatesConfig);
    const auto table = co_await _assetProvider.Load<TextAsset>("WinRates");
    WinRatesConfig->Initialize(table->Text);
}

Promise<> ConfigsProvider::LoadLevelDifficulties() {
    const auto table = co_await _assetProvider.Load<TextAsset>("LevelDifficultyInfo");
    LevelDifficultyInfo::Initialize(table->Text);
}

}  // namespace Code

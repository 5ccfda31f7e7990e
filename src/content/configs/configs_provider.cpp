/*
 * Fills the provider's config fields from the asset provider. `Initialize` awaits three loads
 * together: most configs through `LoadAll`, the win rates, which need a text table on top of their
 * config, and the level difficulties, which go to `LevelDifficultyInfo` and not to a field. Each
 * config passes through `Load`, which chooses the asset by the field's type and stores the result
 * through a pointer to member. `LoadAudioConfig` can run ahead of all this, and `Initialize` then
 * sends that config through `Load` once more.
 */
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
#include "engine/assets/asset_reader.h"

namespace Code {

REGISTER_SERVICE(ConfigsProvider);

// `Config` is deduced from the pointer to member, so a caller names the field alone. The field is
// written when the load resolves and keeps its former value until then.
template <class Config>
Promise<> ConfigsProvider::Load(Ref<Config> ConfigsProvider::* field) {
    return _assetProvider.LoadSingleConfig<Config>().Then(
        this, [this, field](const Ref<Config>& config) { this->*field = config; });
}

// The parameter is unnamed because only its type counts: it lets `Config` be deduced. The key
// follows the type and not the field, so `FieldConfig` gives the name of `MergeFieldConfig`.
template <class Config>
std::string KeyOf(Ref<Config> ConfigsProvider::*) {
    return NameOf<Config>();
}

// The fold visits the fields in the order listed and takes the keys of those that are still null.
// When only `AudioConfig` is set already, the 46 fields that `Initialize` lists give 45 keys.
template <auto... Fields>
Promise<> ConfigsProvider::LoadAll() {
    // The JSON of those not read yet is parsed on the workers while the first of them are read.
    std::vector<std::string> keys;
    ((this->*Fields ? void() : keys.push_back(KeyOf(Fields))), ...);
    // Has to come before the loads below, which would otherwise start with nothing being parsed
    // for them.
    Engine::ParseAhead(keys);
    // `Load` is called for each field, including those left out of `keys`, so a config that was
    // read earlier is assigned again.
    return Promises::All({Load(Fields)...});
}

Promise<> ConfigsProvider::Initialize() {
    // The list names each config field of the class but `WinRatesConfig`, which `LoadWinRates`
    // sets. A field newly added to the class stays null until it is listed here too.
    co_await Promises::All({
        LoadAll<
            &ConfigsProvider::CustomLevelsConfig, &ConfigsProvider::FieldConfig, &ConfigsProvider::MergeViewsConfig,
            &ConfigsProvider::PremiumLevelsConfig, &ConfigsProvider::GameConfig, &ConfigsProvider::DailyQuestConfig,
            &ConfigsProvider::CoinsConfig, &ConfigsProvider::GameDifficultyConfig,
            &ConfigsProvider::DisabledTutorialsConfig, &ConfigsProvider::CalendarConfig,
            &ConfigsProvider::BoostersConfig, &ConfigsProvider::CollectionsConfig,
            &ConfigsProvider::ScheduledCollectionsConfig, &ConfigsProvider::StoriesConfig,
            &ConfigsProvider::SkinsConfig, &ConfigsProvider::LevelRewardConfig, &ConfigsProvider::NewStartConfig,
            &ConfigsProvider::BankConfig, &ConfigsProvider::TimerModeConfig, &ConfigsProvider::RateUsConfig,
            &ConfigsProvider::CurrencyConfig, &ConfigsProvider::PiggyBankConfig, &ConfigsProvider::WheelConfig,
            &ConfigsProvider::EventsConfig, &ConfigsProvider::GalleryRowsConfig,
            &ConfigsProvider::WinScreenAnimationConfig, &ConfigsProvider::TileRushConfig,
            &ConfigsProvider::OffersConfig, &ConfigsProvider::SaveDelayConfig, &ConfigsProvider::AchievementsConfig,
            &ConfigsProvider::InterstitialAdsConfig, &ConfigsProvider::RewardedAdsConfig, &ConfigsProvider::AudioConfig,
            &ConfigsProvider::LocalNotificationsConfig, &ConfigsProvider::BannerAdsConfig,
            &ConfigsProvider::LevelTagsConfig, &ConfigsProvider::SetCoinsFlagConfig,
            &ConfigsProvider::TravelEnergyConfig, &ConfigsProvider::OffersArtConfig, &ConfigsProvider::CommonKeysConfig,
            &ConfigsProvider::BlockedAreasConfig, &ConfigsProvider::QuickSolveConfig, &ConfigsProvider::ContinueConfig,
            &ConfigsProvider::LavaConfig, &ConfigsProvider::EnergyConfig, &ConfigsProvider::ReturnBonusConfig>(),
        LoadWinRates(),
        LoadLevelDifficulties(),
    });
    // Reached only when all three loads have resolved. A rejection leaves at the `co_await`, and
    // the flag stays false.
    Initialized = true;
}

// Sets the same field that `Initialize` sets later, and leaves `Initialized` as it is.
Promise<> ConfigsProvider::LoadAudioConfig() {
    return Load(&ConfigsProvider::AudioConfig);
}

Promise<> ConfigsProvider::LoadWinRates() {
    // The config comes first because the table is read into that object:
    // `WinRatesConfig->Initialize` needs the field to be set.
    co_await Load(&ConfigsProvider::WinRatesConfig);
    // The lambda below captures `table` by reference, so it can be run only while this coroutine's
    // frame is alive. `Code::` is needed there because the field of the same name hides the type
    // inside the class.
    const auto table = co_await _assetProvider.Load<TextAsset>("WinRates");
    // The rates are no patch: they stay through every later set of patches, as the config's own values do.
    _assetProvider.ChangeAsShipped(NameOf<Code::WinRatesConfig>(), [&] { WinRatesConfig->Initialize(table->Text); });
}

Promise<> ConfigsProvider::LoadLevelDifficulties() {
    // No config object is involved: the text is handed on directly, and nothing of it is kept in
    // the provider.
    const auto table = co_await _assetProvider.Load<TextAsset>("LevelDifficultyInfo");
    LevelDifficultyInfo::Initialize(table->Text);
}

}  // namespace Code

/*
 * Reports selected analytics events to AppMetrica, each with a snapshot of the player's state.
 * Initialize must finish activation before Send lets anything through. Send then copies the
 * caller's parameters, adds progress, balances and origin from the player model and other
 * services, and reports the whole as JSON. Filling in progress may also count the main levels,
 * which writes to the player model and can lead back into Send.
 */
#include "sdks/services/app_metrica_initializer.h"

#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/remote/ab_group_utils.h"
#include "engine/core/date_time.h"
#include "events/events_observer.h"
#include "foundation/diagnostics/check_root_device.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/build_info.h"
#include "levels/level_utils_provider.h"
#include "platform/build_settings.h"
#include "platform/reporting/metrics.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytic_event_names.h"
#include "sdks/services/appsflyer_conversion_data.h"
#include "sdks/services/qa_identity.h"

namespace Code {

namespace Metrics = Platform::Metrics;

REGISTER_SERVICE(AppMetricaInitializer);

Promise<> AppMetricaInitializer::Initialize() {
    // The first activation counts as an update unless this is the game's first launch, so existing
    // players are not taken for new installs. A session times out after 300 seconds, or five
    // minutes.
    Metrics::Activate({.ApiKey = Platform::BuildSettings::Get("metrics_key"),
                       .CrashReporting = true,
                       .SessionTimeoutSeconds = 300,
                       .LocationTracking = false,
                       .Logs = true,
                       .FirstActivationAsUpdate = !PlayerDataController::FirstLaunch(),
                       .DataSendingEnabled = true,
                       .UserProfileId = PlayerDataController::GetPlayerID()});
    // Set only after activation, so that no event reaches the library before it; if activation
    // throws, the flag stays as it was.
    _initialized = true;
    co_return;
}

void AppMetricaInitializer::Send(std::string_view eventName, const AnalyticsParameters& data) {
    // Events that come too early or are not on the list are dropped here, not queued for later.
    if (!_initialized || !AnalyticEventNames::AppMetricaEvents.Contains(eventName)) return;

    // A copy, because the caller's parameters are const and the fill methods add to them.
    AnalyticsParameters parameters = data;
    FillProgress(parameters);
    FillBalances(parameters);
    FillOrigin(parameters);
    Metrics::ReportEvent(eventName, parameters.ToJson());
    // Events on this second list ask for the buffer to be sent at once instead of waiting for the
    // library's own schedule.
    if (AnalyticEventNames::BufferEvents.Contains(eventName)) Metrics::SendEventsBuffer();
}

// Fills in the level count while it is still 0. Without a game config it does nothing, and the
// next event tries again.
void AppMetricaInitializer::CountMainLevels() {
    PlayerModel& model = _playerDataController.Model();
    if (model.ActiveMainLevelsCount != 0 || !_configsProvider.GameConfig) return;
    // Set first: refreshing the new levels may itself send an event, which comes back here.
    model.ActiveMainLevelsCount = _configsProvider.GameConfig->GetLevels().Count();
    // With 100 configured levels and 5 active new ones, an event sent from inside this call sees
    // 100 and does not start a second count; afterwards the total becomes 105.
    _levelUtilsProvider.RefreshNewLevels();
    model.ActiveMainLevelsCount =
        _configsProvider.GameConfig->GetLevels().Count() + _levelUtilsProvider.ActiveNewLevels().Count();
}

// Not const, unlike the other two fill methods, because it may trigger the level count.
void AppMetricaInitializer::FillProgress(AnalyticsParameters& data) {
    const PlayerModel& model = _playerDataController.Model();
    data.Append({{"level_completed_count", model.TotalCompleteCount},
                 {"daily_levels_completed", model.CompletedCalendarDays.Count()},
                 {"secret_levels_completed", model.CompletedSecretLevels.Count()},
                 {"story_levels_completed", model.CompletedStories.Count()},
                 {"badges", model.GainedBadges.Count()}});
    // The first-revenue fields are left out while empty, so an event carries them only once there
    // is a value.
    if (!model.FirstRewardedRevenue.empty()) data.Set("first_rewarded", model.FirstRewardedRevenue);
    if (!model.FirstInterRevenue.empty()) data.Set("first_inter", model.FirstInterRevenue);
    data.Set("life_for_money_balance", model.CoinsConfigFlagSet);
    // Must run before the count is read below; `model` is a reference, so the new value is visible
    // through it.
    CountMainLevels();
    // With no count yet the field is left out, rather than reporting 0 levels left to play.
    if (model.ActiveMainLevelsCount > 0) {
        // Completed levels can outnumber the active ones: 100 active and 103 completed give 0, not
        // -3.
        data.Set("num_uncompleted_levels", std::max(0, model.ActiveMainLevelsCount - model.CompletedLevels.Count()));
    }
    data.Append({{"level_count", model.LevelStartCount},
                 {"days_since_install", (_timeProvider.GetTimeStamp() - model.RegDateTimeStamp) / SecondsPerDay},
                 {"active_days", model.ActiveDays}});
}

void AppMetricaInitializer::FillBalances(AnalyticsParameters& data) const {
    const PlayerModel& model = _playerDataController.Model();
    // The amounts are keyed by the booster's integer value, hence the cast; GetOr covers a booster
    // that has no entry.
    const auto stock = [&](BoosterType type) { return model.BoostersAmount.GetOr(static_cast<int>(type)); };
    data.Append({{"coins_balance", model.Coins},
                 {"tickets_balance", model.Tickets},
                 {"energy_balance", model.Energy},
                 {"booster_bomb", stock(BoosterType::Bomb)},
                 {"booster_hint", stock(BoosterType::Hint)},
                 {"booster_hammer", stock(BoosterType::Hammer)},
                 {"booster_magnet", stock(BoosterType::Magnet)},
                 {"booster_global_hint", stock(BoosterType::GlobalHint)},
                 {"booster_life_defense", stock(BoosterType::LifeDefense)},
                 {"ab_group", AbGroupUtils::CurrentAbGroupString()},
                 {"rewarded_watched", model.RewardedWatchedTotal},
                 {"interstitial_watched", model.InterstitialWatched},
                 {"banners_watched", model.BannerWatched}});
}

void AppMetricaInitializer::FillOrigin(AnalyticsParameters& data) const {
    const PlayerModel& model = _playerDataController.Model();
    // The build number may be unavailable, and then the key is absent rather than empty.
    if (const auto buildNumber = BuildInfoProvider::TryGetBuildNumber()) data.Set("build_number", *buildNumber);
    data.Append({{"reg_ts", model.RegDateTimeStamp},
                 {"reg_app_version", model.RegAppVersion},
                 {"install_type", AppsflyerConversionData::InstallType()},
                 {"media_source", AppsflyerConversionData::MediaSource()},
                 {"campaign_name", AppsflyerConversionData::CampaignName()},
                 {"af_ad", AppsflyerConversionData::AdName()},
                 {"test_user", false},
                 {"has_root", CheckRootDevice::IsRootedDevice()}});
    // Runs after the fields above are set, so it receives them already filled, with test_user at
    // false.
    QAIdentity::ApplyToParameters(data);
    data.Set("events", _eventsObserver.ActiveEventsString);
}

}  // namespace Code

/*
 * Builds and sends the events for an ad that is offered, started and finished. Each public method
 * assembles its own parameters and hands them to SendAdEvent, which adds the level block and the
 * connection state, so those stay the same across all three events. The finished ad also sends up
 * to two short events of its own first.
 */
#include "foundation/network/connection_check_util.h"
#include "foundation/utils/strings_utils.h"
#include "levels/level_type.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/ad_types.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/level_snapshots.h"

namespace Code {
namespace {

// Rewarded gives "rewarded" and every other type gives "interstitial"; the watched event has its
// own list, which also names banners.
std::string_view VideoTypeName(AdType adType) {
    return adType == AdType::Rewarded ? "rewarded" : "interstitial";
}

AnalyticsParameters NetworkBlock(std::string_view networkName, std::string_view creativeId, double revenue) {
    return {{"network", networkName}, {"creo_id", creativeId}, {"revenue", StringsUtils::ToNFIString(revenue)}};
}

}  // namespace

void AnalyticsFacade::SendVideoAdsAvailable(std::string_view placement, const AdLevelData& levelData, AdType adType,
                                            std::string_view result) {
    SendAdEvent("video_ads_available",
                {{"ad_type", VideoTypeName(adType)}, {"placement", placement}, {"result", result}}, levelData);
}

void AnalyticsFacade::SendVideoAdsStarted(std::string_view placement, AdType adType, const AdLevelData& levelData,
                                          std::string_view networkName, std::string_view creativeId, double revenue) {
    AnalyticsParameters data{{"ad_type", VideoTypeName(adType)}, {"placement", placement}, {"result", "start"}};
    data.Append(NetworkBlock(networkName, creativeId, revenue));
    SendAdEvent("video_ads_started", data, levelData);
}

void AnalyticsFacade::SendVideoAdsWatched(std::string_view placement, AdShowResult adShowResult, AdType adType,
                                          const AdLevelData& levelData, std::string_view networkName,
                                          std::string_view creativeId, double revenue) {
    AnalyticsParameters data{{"ad_type", NameIn(adType, {"rewarded", "banner", "interstitial"})},
                             {"placement", placement},
                             {"result", NameIn(adShowResult, {"watched", "canceled", "clicked"})}};
    data.Append(NetworkBlock(networkName, creativeId, revenue));
    // These two carry no parameters and go out before the detailed event. A clicked ad sends
    // "ad_view", "ad_clicked" and then "video_ads_watch"; a failed one sends only
    // "video_ads_watch".
    if (adShowResult != AdShowResult::Failed) Send("ad_view");
    if (adShowResult == AdShowResult::Clicked) Send("ad_clicked");
    SendAdEvent("video_ads_watch", data, levelData);
}

void AnalyticsFacade::SendAdEvent(std::string_view eventName, AnalyticsParameters data,
                                  const AdLevelData& levelData) const {
    // Without initialized level data the event still goes out, just without the level keys.
    if (levelData.Initialized) FillAdLevelData(data, levelData);
    // Reads the result of the last check rather than starting a new one, so sending does not wait
    // for the network.
    data.Set("connection", ConnectionCheckUtil::LastCheckHadInternet() ? 1 : 0);
    Send(eventName, std::move(data));
}

void AnalyticsFacade::FillAdLevelData(AnalyticsParameters& data, const AdLevelData& levelData) const {
    // A type name supplied with the ad data wins; the snapshots are asked only when it is empty.
    const std::string typeName =
        levelData.LevelTypeName.empty()
            ? _snapshots.GetLevelTypeName(levelData.LevelType, levelData.LevelID, levelData.IsNewGroupLevel)
            : levelData.LevelTypeName;
    data.Append({{"level_number", levelData.LevelNumber},
                 {"level_name", levelData.LevelName},
                 {"level_count", _playerData.Model().LevelStartCount},
                 {"level_loop", 1},
                 {"level_random", levelData.LevelType == LevelType::Secret},
                 {"level_type", typeName}});
    // An unknown difficulty leaves the key out instead of sending an empty value.
    if (!levelData.Difficulty.empty()) data.Set("level_diff", levelData.Difficulty);
}

}  // namespace Code

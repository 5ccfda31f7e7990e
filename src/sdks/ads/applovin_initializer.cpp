/*
 * Starts the mediation and then the ads, keeps the A/B groups of three ad tests, and passes
 * selected analytics events on to the mediation. The groups live in the preferences, and the list
 * in memory is rebuilt from them. Initialize settles the interstitial experiment first, because
 * its parameter is set before the mediation starts. Send holds events back until "app_open" has
 * arrived.
 */
#include "sdks/ads/applovin_initializer.h"

#include "content/assets/asset_provider.h"
#include "content/configs/interstitial_ads_config.h"
#include "content/remote/ab_group_utils.h"
#include "engine/scene/template.h"
#include "foundation/utils/strings_utils.h"
#include "platform/ads/ad_mediation.h"
#include "platform/build_settings.h"
#include "platform/preferences.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/ad_units.h"
#include "sdks/ads/applovin_ads_controller.h"
#include "sdks/analytics/analytic_event_names.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/stand_ins/ad_placeholder_view.h"

namespace Code {

using namespace Platform;

REGISTER_SERVICE(ApplovinInitializer);

namespace {

struct MediationTest {
    std::string_view Name;
    std::string_view PreferenceKey;
};

// The keys name values already saved on players' devices, so renaming one loses the stored group.
constexpr MediationTest InterTest{"AL:inter", "applovin_current_ab_group_inter"};
constexpr MediationTest RewardedTest{"AL:reward", "applovin_current_ab_group_rewarded"};
constexpr MediationTest BannerTest{"AL:banner", "applovin_current_ab_group_banner"};

Static<bool> intersExperiment;
Static<List<TestInfo>> currentGroups;

void SetGroup(const MediationTest& test, const std::string& name) {
    // An unchanged group costs no write and no rebuild. A new one must be stored before
    // LoadGroups, which reads it back from the preferences.
    if (name == Preferences::GetString(test.PreferenceKey)) return;
    Preferences::SetString(test.PreferenceKey, name);
    ApplovinInitializer::LoadGroups();
    AbGroupUtils::UpdateAbGroups();
}

void Track(std::string_view eventName, const AnalyticsParameters& data) {
    AdMediation::TrackEvent(eventName, data.AsTexts().ToJson());
}

}  // namespace

bool ApplovinInitializer::IntersExperimentThisSession() {
    return *intersExperiment;
}

const List<TestInfo>& ApplovinInitializer::CurrentABGroups() {
    return *currentGroups;
}

void ApplovinInitializer::LoadGroups() {
    // Cleared first, so that loading again does not list a test twice. Tests with no stored
    // variant are left out.
    currentGroups->Clear();
    for (const MediationTest& test : {InterTest, RewardedTest, BannerTest}) {
        const std::string variant = Preferences::GetString(test.PreferenceKey);
        if (!variant.empty()) currentGroups->Add({std::string(test.Name), variant});
    }
}

void ApplovinInitializer::SetInterABGroup(const std::string& name) {
    SetGroup(InterTest, name);
}

void ApplovinInitializer::SetRewardedABGroup(const std::string& name) {
    SetGroup(RewardedTest, name);
}

void ApplovinInitializer::SetBannerABGroup(const std::string& name) {
    SetGroup(BannerTest, name);
}

Promise<> ApplovinInitializer::Initialize() {
    const auto config = co_await _assetProvider.LoadSingleConfigAndLog<InterstitialAdsConfig>();
    *intersExperiment = config && config->UseSeveralAdUnits;
    if (*intersExperiment) {
        using enum AdTierToLoad;
        // Only with several ad units in use are the three tiers joined, high to main, into one
        // comma-separated parameter.
        const List units{AdUnits::Interstitial(HIGH), AdUnits::Interstitial(MED), AdUnits::Interstitial(MAIN)};
        AdMediation::SetExtraParameter("disable_b2b_ad_unit_ids", Join(units, ","));
    }
    co_await AdMediation::Initialize({.SdkKey = BuildSettings::Get("mediation_key"),
                                      .UserId = PlayerDataController::GetPlayerID(),
                                      .VerboseLogging = false,
                                      .CreativeDebugger = true});
    Template<AdPlaceholderView>::Default().Instantiate();
    // Registered once the mediation has started, since Send discards what reaches it earlier.
    AnalyticsSink::RegisterApplovinAnalytics(*this);
    co_await _adsController.InitAds();
}

void ApplovinInitializer::Send(std::string_view eventName, const AnalyticsParameters& data) {
    // Events refused here are lost; they do not enter the queue.
    if (!AdMediation::IsInitialized() || !AnalyticEventNames::ApplovinEvents.Contains(eventName)) return;

    // Once set, the flag stays set, so later events go straight through.
    _appOpenSent |= eventName == "app_open";
    if (!_appOpenSent) {
        _eventQueue.Add({std::string(eventName), data});
        return;
    }
    // The current event goes ahead of the queue. If A and B were waiting when "app_open" came, the
    // order sent is "app_open", A, B. The exchange empties the queue, so neither is sent again.
    Track(eventName, data);
    for (const auto& [name, parameters] : std::exchange(_eventQueue, {})) Track(name, parameters);
}

}  // namespace Code

/*
 * Reports one ad impression as three analytics events, then to attribution and to Facebook.
 * Nothing here detects a repeat, so a second call for the same impression reports its revenue
 * again.
 */
#include "sdks/ads/ad_revenue_counter.h"

#include "platform/ads/ad_mediation.h"
#include "platform/reporting/attribution.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/services/facebook_initializer.h"

namespace Code {

using namespace Platform;

REGISTER_SERVICE(AdRevenueCounter);

void AdRevenueCounter::TrackAdImpression(const std::string& adUnitId, const AdMediation::AdInfo& adInfo) {
    constexpr auto Mediation = "AppLovin";
    constexpr auto MediationNetwork = "AppLovin MAX";
    constexpr auto Currency = "USD";
    // Shared by "ad_impression" and "custom_ad_impression", so a change here alters both events.
    const AnalyticsParameters impression{{"ad_platform", Mediation}, {"ad_source", adInfo.NetworkName},
                                         {"ad_unit_name", adUnitId}, {"ad_format", adInfo.AdFormat},
                                         {"currency", Currency},     {"value", adInfo.Revenue}};
    AnalyticsSink::Send("ad_impression", impression);
    // Has its own parameter names but carries the same amount: a Revenue of 0.02 is the value 0.02
    // in all three events.
    AnalyticsSink::Send("purchase", {{"adUnitIdentifier", adInfo.AdUnitIdentifier},
                                     {"currency", Currency},
                                     {"networkName", adInfo.NetworkName},
                                     {"value", adInfo.Revenue},
                                     {"location", AdMediation::CountryCode()}});
    AnalyticsSink::Send("custom_ad_impression", impression);

    const AnalyticsParameters details{{"ad_unit", adUnitId}, {"ad_type", adInfo.AdFormat}};
    Attribution::LogAdRevenue({adInfo.NetworkName, MediationNetwork, Currency, adInfo.Revenue}, details.ToJson());
    _socialAnalytics.SendAdRevenue(adInfo);
}

}  // namespace Code

/*
 * Waits for analytics to be ready before starting the ads, so the events around the ads' start
 * have somewhere to go.
 */
#include "states/game/analytics_and_ads_initializer.h"

#include "sdks/ads/applovin_initializer.h"
#include "sdks/analytics/analytics_facade.h"

namespace Code {

REGISTER_SERVICE(AnalyticsAndAdsInitializer);

Promise<> AnalyticsAndAdsInitializer::InitializeAnalytics() {
    co_await _analytics.Initialize();
    _analytics.UpdateUserProperties();
    _analytics.InitializeConversionData();

    AnalyticsFacade::SendTechnical("applovin_max_init_start");
    // The promise is held so the finish event goes out when the call returns; the caller still
    // waits for the ads themselves.
    const Promise<> adsStarted = _adMediation.Initialize();
    AnalyticsFacade::SendTechnical("applovin_max_init_finish");
    co_await adsStarted;
}

}  // namespace Code

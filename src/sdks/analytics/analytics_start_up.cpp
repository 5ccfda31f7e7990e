/*
 * Starts the analytics services in sequence and then lets the sink deliver to them. `Run` has to
 * come first: it gives the sink its list of services, awaits each start and only then marks the
 * sink initialized. The remaining methods push player data to services that are already listed.
 */
#include "sdks/analytics/analytics_start_up.h"

#include "sdks/analytics/analytics_sink.h"
#include "sdks/analytics/download_reports.h"
#include "sdks/analytics/shell_events.h"
#include "sdks/analytics/unsent_level_finish.h"
#include "sdks/services/app_metrica_initializer.h"
#include "sdks/services/appsflyer_initializer.h"
#include "sdks/services/facebook_initializer.h"
#include "sdks/services/firebase_initializer.h"

namespace Code {

REGISTER_SERVICE(AnalyticsStartUp);

namespace {

// A service that fails to start must not keep the others, or the game, from starting.
template <class Initializer>
Promise<> StartService(std::string name, Initializer& service) {
    ShellEvents::SendTechnical(name + "_init_start");
    try {
        co_await service.Initialize();
        // Skipped when `Initialize` throws, so a start event without its finish marks a service
        // that failed.
        ShellEvents::SendTechnical(name + "_init_finish");
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace

Promise<> AnalyticsStartUp::Run() {
    AnalyticsSink::SetServices({&_attribution, &_productAnalytics, &_socialAnalytics, &_metrics});
    _downloads.FollowRemoteConfig();
    co_await StartService("appsflyer", _attribution);
    co_await StartService("facebook", _socialAnalytics);
    co_await StartService("firebase", _productAnalytics);
    co_await StartService("appmetrica", _metrics);
    // Reached even if a service failed to start; that service stays in the list and is sent events
    // like the others.
    AnalyticsSink::MarkInitialized();
    _unsentFinish.Start();
}

void AnalyticsStartUp::InitializeConversionData() {
    // A call made too early is dropped, not remembered, so the caller has to repeat it once the
    // sink is initialized.
    if (!AnalyticsSink::Initialzed() || AnalyticsSink::IsMuted() || !AppsflyerInitializer::Enabled()) return;
    _attribution.InitializeConversionData();
}

void AnalyticsStartUp::IntroducePlayer() {
    _metrics.CountMainLevels();
    RefreshUserProperties();
    AnalyticsSink::IdentifyUser();
}

void AnalyticsStartUp::RefreshUserProperties() {
    _productAnalytics.RefreshUserProperties();
}

}  // namespace Code

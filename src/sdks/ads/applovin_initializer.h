#pragma once

#include "foundation/injection/service.h"
#include "sdks/analytics/analytic_service.h"

namespace Code {

class ApplovinAdsController;
class AssetProvider;
struct TestInfo;

/// Starts the ad mediation, keeps the A/B groups that it reports, and sends it its analytics events.
class ApplovinInitializer : public Service, public IAnalyticService {
public:
    /// Whether interstitials come from three tiered ad units in this run.
    static bool IntersExperimentThisSession();

    static const List<TestInfo>& CurrentABGroups();
    /// Takes up the groups of the previous run.
    static void LoadGroups();
    static void SetInterABGroup(const std::string& name);
    static void SetRewardedABGroup(const std::string& name);
    static void SetBannerABGroup(const std::string& name);

    /// Resolves once the mediation and the three ad controllers have started.
    Promise<> Initialize();
    /// Every event waits until "app_open" has gone out.
    void Send(std::string_view eventName, const AnalyticsParameters& data) override;

private:
    AssetProvider& _assetProvider = Inject();
    ApplovinAdsController& _adsController = Inject();

    List<EventQueueElement> _eventQueue;
    bool _appOpenSent = false;
};

}  // namespace Code

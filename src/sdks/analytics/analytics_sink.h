#pragma once

#include "foundation/prelude.h"
#include "sdks/analytics/analytics_parameters.h"

namespace Code {

class IAnalyticService;

/// Where every analytics event ends. It holds events until the services have started, mutes a tester's save,
/// and hands the rest to each service in turn.
class AnalyticsSink {
public:
    static void Send(std::string_view eventName, AnalyticsParameters data = {});
    /// Properties are not held back: one set before the services have started is lost.
    static void SetProperty(std::string_view propertyName, const AnalyticsValue& value);
    /// Adds the ad mediation as a destination, once it is up.
    static void RegisterApplovinAnalytics(IAnalyticService& applovinInitializer);

    static bool Initialzed();
    /// True for a tester's save.
    static bool IsMuted();
    /// Raised for every event that is not muted, as it is given; for tests and tools.
    static Event<std::string, AnalyticsParameters>& OnSent();

private:
    friend class AnalyticsStartUp;

    static void SetServices(List<IAnalyticService*> destinations);
    static void IdentifyUser();
    static void MarkInitialized();
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"
#include "sdks/analytics/analytic_service.h"

namespace Platform::AdMediation {
struct AdInfo;
}

namespace Code {

/// Starts the social network's analytics, which is told of ad revenue.
class FacebookInitializer : public Service, public IAnalyticService {
public:
    /// Resolves even when the service fails to start; it then stays silent.
    Promise<> Initialize();
    void Send(std::string_view eventName, const AnalyticsParameters& data) override;
    void SendAdRevenue(const Platform::AdMediation::AdInfo& adInfo);

private:
    bool _activated = false;
};

}  // namespace Code

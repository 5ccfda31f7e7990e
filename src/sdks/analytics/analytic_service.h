#pragma once

#include "sdks/analytics/analytics_parameters.h"

namespace Code {

/// One destination of analytics. Each forwards only the events on its own list.
class IAnalyticService {
public:
    virtual void Send(std::string_view eventName, const AnalyticsParameters& data) = 0;
    virtual void SetProperty(std::string_view /*propertyName*/, const AnalyticsValue& /*value*/) {}
    /// Pushes the player's identity.
    virtual void UpdateUserProperties() {}

protected:
    ~IAnalyticService() = default;
};

/// An event that waits for its destination to be ready.
struct EventQueueElement {
    std::string EventName;
    AnalyticsParameters Parameters;
};

}  // namespace Code

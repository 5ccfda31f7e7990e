#pragma once

#include "foundation/injection/service.h"
#include "sdks/analytics/analytic_service.h"

namespace Code {

class SceneObjectContainer;

/// Starts the attribution and sends it its events, which wait until it runs.
class AppsflyerInitializer : public Service, public IAnalyticService {
public:
    static bool Enabled();
    /// Takes a push token in hexadecimal. Before the start, it is kept for then.
    static void RegisterUninstall(const std::string& deviceToken);

    Promise<> Initialize();
    /// Asks where the installation came from, and stores the answer.
    void InitializeConversionData();
    void Send(std::string_view eventName, const AnalyticsParameters& data) override;

private:
    void OnTokenReceived(const std::string& token);

    SceneObjectContainer& _sceneObjects = Inject();

    List<EventQueueElement> _eventQueue;
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AppMetricaInitializer;
class AppsflyerInitializer;
class DownloadReports;
class FacebookInitializer;
class FirebaseInitializer;
class UnsentLevelFinish;

/// Brings the analytics services up, one after another, and opens the sink to them.
class AnalyticsStartUp : public Service {
public:
    Promise<> Run();
    void InitializeConversionData();
    /// Pushes the user properties and the player id.
    void IntroducePlayer();
    void RefreshUserProperties();

private:
    FacebookInitializer& _socialAnalytics = Inject();
    AppsflyerInitializer& _attribution = Inject();
    FirebaseInitializer& _productAnalytics = Inject();
    AppMetricaInitializer& _metrics = Inject();
    DownloadReports& _downloads = Inject();
    UnsentLevelFinish& _unsentFinish = Inject();
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AnalyticsFacade;
class ApplovinInitializer;

/// Starts analytics and then the ads, once the player has answered the consent flow.
class AnalyticsAndAdsInitializer : public Service {
public:
    Promise<> InitializeAnalytics();

private:
    ApplovinInitializer& _adMediation = Inject();
    AnalyticsFacade& _analytics = Inject();
};

}  // namespace Code

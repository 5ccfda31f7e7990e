#pragma once

#include "foundation/injection/service.h"

namespace Platform::AdMediation {
struct AdInfo;
}

namespace Code {

class FacebookInitializer;

/// Reports each paid impression to everyone who counts revenue.
class AdRevenueCounter : public Service {
public:
    void TrackAdImpression(const std::string& adUnitId, const Platform::AdMediation::AdInfo& adInfo);

private:
    FacebookInitializer& _socialAnalytics = Inject();
};

}  // namespace Code

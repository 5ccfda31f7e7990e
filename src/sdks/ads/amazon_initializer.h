#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Starts the bidder, and lets it bid on the first ad of each format before the mediation loads it.
class AmazonInitializer : public Service {
public:
    Promise<> Initialize();

    /// Creates the banner; works once.
    Promise<> LoadBannerAd();
    Promise<> LoadRewardedAd();
    Promise<> LoadInterstitialAd(std::string adUnit);

    bool Initialized = false;
    bool IsFirstInterLoad = true;
    bool IsRewardedFirstLoad = true;

private:
    bool _bannerCalled = false;
};

}  // namespace Code

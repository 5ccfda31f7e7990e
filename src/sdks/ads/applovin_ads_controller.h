#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AmazonInitializer;
class BannerAdsController;
class ConfigsProvider;
class InterstitialAdsController;
class LevelUtilsProvider;
class RewardedAdsController;
class ScriptableEventsFactory;

/// Starts the three kinds of ad. Full-screen ads begin loading once their conditions hold: at the start, or after
/// the first completed level that meets them.
class ApplovinAdsController : public Service {
public:
    Promise<> InitAds();

private:
    void OnLevelComplete();
    void TryInitializeInterstitial();
    void TryInitializeRewarded();

    InterstitialAdsController& _interstitials = Inject();
    RewardedAdsController& _rewarded = Inject();
    BannerAdsController& _banner = Inject();
    AmazonInitializer& _bidder = Inject();
    ScriptableEventsFactory& _conditions = Inject();
    ConfigsProvider& _configs = Inject();
    LevelUtilsProvider& _levelUtils = Inject();

    bool _interstitialRequested = false;
    bool _rewardedRequested = false;
};

}  // namespace Code

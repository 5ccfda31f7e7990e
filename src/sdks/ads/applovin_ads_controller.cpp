/*
 * Brings up the bidder, banner, interstitials and rewarded ads in that order, each awaited before
 * the next. A full-screen format is tried right after its controller is initialized, and again at
 * later level completions until it has started.
 */
#include "sdks/ads/applovin_ads_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/interstitial_ads_config.h"
#include "content/configs/rewarded_ads_config.h"
#include "levels/level_utils_provider.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/ads/amazon_initializer.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/shell_events.h"

namespace Code {

REGISTER_SERVICE(ApplovinAdsController);

namespace {

// A missing condition counts as not met, so a config that asks for conditions but has none holds
// its ads back.
bool IsSetAndHolds(const Ref<IConditionData>& condition, const ScriptableEventsFactory& factory) {
    return condition && ScriptableEventsExtensions::CheckCondition(condition, factory);
}

}  // namespace

Promise<> ApplovinAdsController::InitAds() {
    ShellEvents::SendTechnical("amazon_init_start");
    co_await _bidder.Initialize();
    ShellEvents::SendTechnical("amazon_init_finish");

    co_await _banner.Initialize();
    co_await _interstitials.Initialize();
    TryInitializeInterstitial();
    co_await _rewarded.Initialize();
    TryInitializeRewarded();

    // Connected last, so a level completed during the awaits above cannot start a format whose
    // controller is not yet initialized.
    _rewarded.OnAdWatched.Connect(&_interstitials, &InterstitialAdsController::SetDelayAfterRewardedAd);
    _levelUtils.OnNotRestartComplete.Connect(this, &ApplovinAdsController::OnLevelComplete);
}

void ApplovinAdsController::OnLevelComplete() {
    TryInitializeInterstitial();
    TryInitializeRewarded();
}

void ApplovinAdsController::TryInitializeInterstitial() {
    const auto& config = _configs.InterstitialAdsConfig;
    // A missing config leaves the flag clear, so the next completed level tries again.
    if (_interstitialRequested || !config) return;
    if (config->StartWithConditions && !IsSetAndHolds(config->PreloadAdsConditionsTech, _conditions)) return;
    _interstitials.InitializeInterstitialAds();
    _interstitialRequested = true;
}

void ApplovinAdsController::TryInitializeRewarded() {
    const auto& config = _configs.RewardedAdsConfig;
    if (_rewardedRequested || !config) return;
    // Without StartWithConditions the condition is not looked at and loading starts at once.
    if (config->StartWithConditions && !IsSetAndHolds(config->LevelCondition, _conditions)) return;
    _rewarded.InitializeRewardedAds();
    _rewardedRequested = true;
}

}  // namespace Code

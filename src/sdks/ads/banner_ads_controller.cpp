/*
 * Keeps the banner's visibility in step with the game state, popups and config. Each of these, and
 * a timer that fires every second, leads to RefreshBanner, which creates the banner the first time
 * it is allowed. OnLoaded then sets the flag that a later refresh needs before it shows anything.
 * Initialize has to run first: until then the config counts as missing and the banner stays off.
 */
#include "sdks/ads/banner_ads_controller.h"

#include "content/configs/banner_ads_config.h"
#include "content/configs/configs_provider.h"
#include "content/remote/remote_config_wrapper.h"
#include "foundation/time/time_provider.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/ads/ad_crashlytics_keys.h"
#include "sdks/ads/ad_revenue_counter.h"
#include "sdks/ads/amazon_initializer.h"
#include "sdks/ads/applovin_initializer.h"
#include "sdks/analytics/analytics_facade.h"

namespace Code {

namespace AdMediation = Platform::AdMediation;

REGISTER_SERVICE(BannerAdsController);

Promise<> BannerAdsController::Initialize() {
    // Guards the later uses of BannerAdsConfig, which dereference it without a null check of their
    // own.
    _configInitialized = static_cast<bool>(_configs.BannerAdsConfig);
    RemoteConfigWrapper::OnMutated().Connect(this, &BannerAdsController::RefreshBanner);
    _time.OnEverySecond.Connect(this, &BannerAdsController::RefreshBanner);
    co_return;
}

void BannerAdsController::RefreshBanner() {
    const bool allowed = BannerCanBeVisibleIfNotLoaded();
    // The exchange is reached only when the banner is allowed, so CreateBanner runs once, at the
    // first allowed refresh.
    if (allowed && !std::exchange(_maxSdkBannerInitialized, true)) CreateBanner();

    const bool visible = allowed && _bannerLoadedAtLeastOnce;
    // Refreshes come every second; an unchanged state stops here, so the SDK and the crash keys
    // hear only of changes.
    if (visible == LastBannerVisible) return;
    _crashKeys.SetBannerVisible(visible);
    AdMediation::SetBannerVisible(visible);
    LastBannerVisible = visible;
}

void BannerAdsController::SetCanShowBanner(bool canShow) {
    _canShowBanner = canShow;
    RefreshBanner();
}

void BannerAdsController::SetTmpBannerBlock(bool blocked) {
    _bannerBlockedTemporary = blocked;
    RefreshBanner();
}

bool BannerAdsController::BannerCanBeVisibleIfNotLoaded() const {
    if (!_canShowBanner || _bannerBlockedTemporary || !_configInitialized) return false;
    const BannerAdsConfig& config = *_configs.BannerAdsConfig;
    return config.IsEnabled && ScriptableEventsExtensions::CheckConditions(config.Conditions, _conditions);
}

float BannerAdsController::GetBannerPixelHeight() const {
    return BannerVisible() ? CachedPixelHeight() : 0;
}

// A banner measured before its layout had a height is measured again when asked.
float BannerAdsController::CachedPixelHeight() const {
    // The floor is stored along with the result: a measured 150 becomes 180, while 200 stays 200.
    // The stored height then holds until OnLoaded measures again.
    if (_lastBannerSize == 0) _lastBannerSize = AdMediation::BannerHeight();
    return _lastBannerSize = std::max(_lastBannerSize, MinPixelHeight);
}

float BannerAdsController::RoomPixelHeight() const {
    if (!_configInitialized) return 0;
    const BannerAdsConfig& config = *_configs.BannerAdsConfig;
    const bool meant = config.IsEnabled && ScriptableEventsExtensions::CheckConditions(config.Conditions, _conditions);
    return meant ? CachedPixelHeight() : 0;
}

void BannerAdsController::CreateBanner() {
    AdMediation::AdEvents& events = AdMediation::Events(AdMediation::AdFormat::Banner);
    events.OnLoaded.Connect(this, &BannerAdsController::OnLoaded);
    events.OnLoadFailed.Connect(this, [](const AdMediation::LoadError& error) {
        if (error.WaterfallTestName) ApplovinInitializer::SetBannerABGroup(*error.WaterfallTestName);
    });
    events.OnRevenuePaid.Connect(this, &BannerAdsController::OnRevenuePaid);

    // Requested only after the handlers are connected, so that the first result is not missed.
    _bidder.LoadBannerAd();
    AdMediation::StartBannerAutoRefresh();
    AdMediation::SetBannerBackground({0, 0, 0, 0});
}

void BannerAdsController::OnLoaded(const AdMediation::AdInfo& ad) {
    if (ad.WaterfallTestName) ApplovinInitializer::SetBannerABGroup(*ad.WaterfallTestName);
    _playerData.IncreaseBannerWatched();
    AnalyticsFacade::SendBannerLoaded();
    // Nothing is shown from here: the next refresh, at the latest the one of the timer, sees the
    // flag and makes the banner visible.
    _bannerLoadedAtLeastOnce = true;
    _crashKeys.SetBannerLoaded(ad);
    _lastBannerSize = AdMediation::BannerHeight();
}

void BannerAdsController::OnRevenuePaid(const AdMediation::AdInfo& ad) {
    _analytics.BannerWatchedUpdate();
    _revenue.TrackAdImpression(ad.AdUnitIdentifier, ad);
}

}  // namespace Code

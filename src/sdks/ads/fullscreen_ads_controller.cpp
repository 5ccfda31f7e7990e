/*
 * Runs the cycle of load, show and reload for one full-screen format. StartLoading connects the
 * SDK events and requests the first ad; BeginShow uses up the loaded ad and returns a promise that
 * stays pending while the ad is open. The subclass's OnHidden, or a display failure, leads to
 * FinishShow, which requests the next ad and settles that promise. The pending promise is also
 * what marks a show as running.
 */
#include "sdks/ads/fullscreen_ads_controller.h"

#include "engine/core/time.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/strings_utils.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/ad_crashlytics_keys.h"
#include "sdks/ads/ad_level_data_provider.h"
#include "sdks/ads/ad_revenue_counter.h"
#include "sdks/ads/applovin_initializer.h"
#include "sdks/analytics/analytics_facade.h"
#include "ui/widgets/purchase_progress_view.h"

namespace Code {

namespace AdMediation = Platform::AdMediation;

namespace {

constexpr int MaxRetryExponent = 6;

}  // namespace

AdMediation::AdFormat FullscreenAdsController::SdkFormat() const {
    return _type == AdType::Rewarded ? AdMediation::AdFormat::Rewarded : AdMediation::AdFormat::Interstitial;
}

void FullscreenAdsController::StartLoading() {
    AdMediation::AdEvents& events = AdMediation::Events(SdkFormat());
    for (auto* event : {&events.OnDisplayed, &events.OnDisplayFailed, &events.OnRevenuePaid, &events.OnHidden}) {
        // FinishShow reports from _lastAd, so it follows the ad that the SDK names in the show
        // events.
        event->Connect(this, "last ad", [this](const AdInfo& ad) { _lastAd = ad; });
    }
    events.OnLoaded.Connect(this, &FullscreenAdsController::HandleLoaded);
    events.OnLoadFailed.Connect(this, &FullscreenAdsController::HandleLoadFailed);
    events.OnDisplayFailed.Connect(this, "display failed", [this] {
        // The subclass hook runs before the show settles, so what it sets, such as _lastAdFailed
        // for rewarded ads, is in place when the waiting caller resumes.
        OnDisplayFailed();
        FinishShow(AdShowResult::Failed);
    });
    events.OnHidden.Connect(this, &FullscreenAdsController::OnHidden);
    events.OnClicked.Connect(this, "clicked", [this] { _clicked = true; });
    events.OnRevenuePaid.Connect(this, "revenue paid",
                                 [this](const AdInfo& ad) { _revenue.TrackAdImpression(ad.AdUnitIdentifier, ad); });
    Load();
}

void FullscreenAdsController::HandleLoaded(const AdInfo& ad) {
    ReportWaterfall(ad.WaterfallTestName);
    _loadedAd = ad;
    _retryAttempt = 0;
    _ready = true;
    OnLoaded(ad);
}

void FullscreenAdsController::HandleLoadFailed(const AdMediation::LoadError& error) {
    ReportWaterfall(error.WaterfallTestName);
    // Failures in a row wait 2, 4, 8, 16, 32 and then 64 seconds, where the pause stays until a
    // load succeeds and resets the count.
    _retryAttempt = std::min(_retryAttempt + 1, MaxRetryExponent);
    _ready = false;
    // Runs before the retry is scheduled, so a subclass can change what the next Load asks for, as
    // interstitials do with their tier.
    OnLoadFailed();
    // Settles a show that is still pending; without one it does nothing.
    ResolvePromise(false);
    Delay(static_cast<float>(1 << _retryAttempt), TimeMode::Unscaled).Then(this, &FullscreenAdsController::Load);
}

void FullscreenAdsController::ReportWaterfall(const std::optional<std::string>& testName) const {
    if (!testName) return;
    if (_type == AdType::Rewarded) {
        ApplovinInitializer::SetRewardedABGroup(*testName);
    } else {
        ApplovinInitializer::SetInterABGroup(*testName);
    }
}

void FullscreenAdsController::NoteFirstRevenue(std::string& revenue, const AdInfo& ad) {
    // Only an empty string is filled, so later ads of the first launch do not overwrite the first
    // value.
    if (PlayerDataController::FirstLaunch() && revenue.empty()) revenue = StringsUtils::ToNFIString(ad.Revenue);
}

void FullscreenAdsController::ReportAvailability(std::string_view placementName, std::string_view result) {
    _analytics.SendVideoAdsAvailable(placementName, _levelData.Get(), _type, result);
}

Promise<bool> FullscreenAdsController::BeginShow(const std::string& adUnit, const std::string& placementName) {
    // The local copy is what gets returned, because ResolvePromise empties _show when the show
    // settles.
    const auto show = _show = Promise<bool>::Pending();
    // The loaded ad is now spent, so it is no longer offered, and a click on the previous ad must
    // not count for this one.
    _ready = _clicked = false;
    _placementName = placementName;
    _lastAd = std::exchange(_loadedAd, std::nullopt);
    SetOverlay(true);

    ReportAvailability(placementName, "success");
    if (_lastAd) {
        _analytics.SendVideoAdsStarted(placementName, _type, _levelData.Get(), _lastAd->NetworkName,
                                       _lastAd->CreativeIdentifier, _lastAd->Revenue);
    }
    OnAdShow.Raise();
    // Set before the SDK takes over the screen, so that a crash during the ad carries these keys.
    _crashKeys.SetFullscreenShowing(FormatName(), placementName, _lastAd);
    AdMediation::Show(SdkFormat(), adUnit, placementName);
    return show;
}

void FullscreenAdsController::FinishShow(AdShowResult result) {
    // IsShowing stays true until ResolvePromise below. Load may also reset state of the subclass,
    // so the result has to be worked out before this call.
    Load();
    if (_lastAd) {
        _analytics.SendVideoAdsWatched(_placementName, result, _type, _levelData.Get(), _lastAd->NetworkName,
                                       _lastAd->CreativeIdentifier, _lastAd->Revenue);
    }
    // Watched and Clicked both count as success.
    ResolvePromise(result != AdShowResult::Failed);
}

void FullscreenAdsController::ResolvePromise(bool succeeded) {
    // _show is emptied before anyone is told, so a second call returns at once, and listeners of
    // OnShowEnded or the resumed caller already find IsShowing false.
    const Promise<bool> show = std::exchange(_show, nullptr);
    if (!show) return;
    SetOverlay(false);
    _crashKeys.ClearFullscreen(FormatName());
    OnShowEnded(succeeded);
    show.Resolve(succeeded);
}

void FullscreenAdsController::SetOverlay(bool shown) const {
    const auto overlay = _sceneObjects.TryGetObject<PurchaseProgressView>();
    if (!overlay) return;
    if (shown) {
        overlay->Enable();
    } else {
        overlay->Disable();
    }
}

}  // namespace Code

/*
 * Decides whether an interstitial may show, shows it and keeps the next one loading. The ShowAd
 * calls pass through AdReady and the pacing rules, then advance the pauses once the ad was
 * watched; ShowInterstitial skips both. In a tiered run, failed loads move through the ad units
 * while a success returns to the highest. Initialize sets up the rules, InitializeInterstitialAds
 * starts the loading, and Tick counts down the in-level delay.
 */
#include "sdks/ads/interstitial_ads_controller.h"

#include "content/configs/configs_provider.h"
#include "engine/core/time.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/ad_units.h"
#include "sdks/ads/amazon_initializer.h"
#include "sdks/ads/applovin_initializer.h"
#include "sdks/ads/interstitial_pacing.h"
#include "sdks/analytics/analytics_facade.h"

namespace Code {

namespace AdMediation = Platform::AdMediation;
using enum AdTierToLoad;

REGISTER_SERVICE(InterstitialAdsController);

Promise<> InterstitialAdsController::Initialize() {
    // Without a config the pacing is not started, and the calls that would make it read the config
    // are held back by this flag.
    _initialized = static_cast<bool>(_configs.InterstitialAdsConfig);
    if (_initialized) _pacing.Start();
    co_return;
}

void InterstitialAdsController::InitializeInterstitialAds() {
    // Retries of our own move from tier to tier, so the SDK must not keep retrying a unit itself.
    // The parameter has to be set before the first load.
    if (ApplovinInitializer::IntersExperimentThisSession()) {
        for (const AdTierToLoad tier : {HIGH, MED, MAIN})
            AdMediation::SetExtraParameter(AdUnits::Interstitial(tier), "disable_auto_retries", "true");
    }
    StartLoading();
}

bool InterstitialAdsController::IsEnabled() const {
    return _initialized && _configs.InterstitialAdsConfig->IsEnabled;
}

bool InterstitialAdsController::AdReady(InterstitialPlacementType placement) {
    if (IsShowing() || !_initialized || !_pacing.Allows(placement)) return false;
    // Reached only when the rules allow the ad, so a missing ad is reported just where one would
    // have shown.
    if (!_ready) ReportAvailability(InterPlacementsNames::PlacementIds.At(placement), "not_available");
    return _ready;
}

bool InterstitialAdsController::WouldShow(InterstitialPlacementType placement) {
    return !IsShowing() && _initialized && _ready && InterReadyInMax() && _pacing.Allows(placement);
}

bool InterstitialAdsController::InterReadyInMax() const {
    // Asks about the unit that loaded last, which in a tiered run can be any of the three.
    return AdMediation::IsReady(_loadedUnit);
}

int InterstitialAdsController::DelayTimestamp() const {
    return _pacing.DelayTimestamp();
}

Promise<bool> InterstitialAdsController::ShowAd(InterstitialPlacementType placement) {
    return AdReady(placement) ? ShowAndPause(placement) : Promise<bool>::Resolved(false);
}

Promise<bool> InterstitialAdsController::ShowAdWithLevelDelay(InterstitialPlacementType placement) {
    if (!AdReady(placement) || !_inLevelAdDelayPassed) co_return false;
    const bool watched = co_await ShowAndPause(placement);
    // The delay starts again even if the ad did not show in the end.
    ResetInAdDelay();
    co_return watched;
}

Promise<bool> InterstitialAdsController::ShowAndPause(InterstitialPlacementType placement) {
    const bool watched = co_await ShowInterstitial(InterPlacementsNames::PlacementIds.At(placement));
    // A failed show leaves the pauses as they were.
    if (watched) _pacing.UpdateDelayOnAdWatched();
    co_return watched;
}

Promise<bool> InterstitialAdsController::ShowInterstitial(const std::string& placementName) {
    if (IsShowing()) return Promise<bool>::Resolved(false);
    if (InterReadyInMax()) return BeginShow(_loadedUnit, placementName);
    ReportAvailability(placementName, "not_available");
    // _ready can still be set when the SDK no longer has the ad; Load corrects it and requests
    // another.
    Load();
    return Promise<bool>::Resolved(false);
}

void InterstitialAdsController::Load() {
    _ready = InterReadyInMax();
    // An ad that the SDK already holds is kept, and no second request goes out.
    if (_ready) return;
    const bool tiered = ApplovinInitializer::IntersExperimentThisSession();
    _bidder.LoadInterstitialAd(tiered ? AdUnits::Interstitial(_currentAdUnitTier) : AdUnits::Interstitial());
}

void InterstitialAdsController::OnLoaded(const AdInfo& ad) {
    NoteFirstRevenue(_playerData.Model().FirstInterRevenue, ad);
    _loadedUnit = ad.AdUnitIdentifier;
    // The next request starts from the top tier again, while _loadedUnit remembers which unit to
    // show.
    _currentAdUnitTier = HIGH;
}

void InterstitialAdsController::OnLoadFailed() {
    // From HIGH, the first failure requests MED after 2 seconds, the next MAIN after 4, and a
    // third goes back to HIGH after 8. An untiered run moves the field too, but Load does not read
    // it there.
    _currentAdUnitTier = _currentAdUnitTier == HIGH ? MED : _currentAdUnitTier == MED ? MAIN : HIGH;
}

void InterstitialAdsController::OnHidden() {
    _playerData.IncreaseInterstitialWatched();
    OnInterWatched.Raise();
    _analytics.RefreshUserProperties();
    ++IntersWatchedThisSession;
    // Last, because it settles the show: the caller resumes with the counters already raised.
    FinishShow(CompletedResult());
}

void InterstitialAdsController::SetDelayAfterRewardedAd(RewardedPlacementType /*placement*/, bool giveRewards) {
    if (_initialized && giveRewards) _pacing.PauseAfterRewardedAd();
}

void InterstitialAdsController::SetDelayAfterTicketUse() {
    if (_initialized) _pacing.PauseAfterTicketUse();
}

void InterstitialAdsController::SetInLevelAdDelay(bool isInMainGameState) {
    if (!_initialized) return;
    _isInMainGameState = isInMainGameState;
    // Leaving the state only halts the countdown in Tick; entering it starts the full delay again.
    if (isInMainGameState) ResetInAdDelay();
}

void InterstitialAdsController::ResetInAdDelay() {
    if (!_initialized) return;
    _currentInLevelDelayRemaining = static_cast<float>(_pacing.InLevelAdDelay());
    _inLevelAdDelayPassed = false;
}

void InterstitialAdsController::Tick() {
    if (!_isInMainGameState || _inLevelAdDelayPassed) return;
    // Tested before the subtraction, so the delay passes one tick after it falls below zero. With
    // a delay of 1 and ticks of 0.4 s, 0.6, 0.2 and -0.2 remain, and the fourth tick lets ads
    // through.
    _inLevelAdDelayPassed = _currentInLevelDelayRemaining < 0;
    _currentInLevelDelayRemaining -= Time::DeltaTime();
}

}  // namespace Code

#pragma once

#include "sdks/ads/fullscreen_ads_controller.h"

namespace Code {

class InterstitialPacing;
enum class AdTierToLoad;
enum class InterstitialPlacementType;
enum class RewardedPlacementType;

/// Shows a full-screen ad at a placement when the rules allow one. Each show resolves true once the ad has closed,
/// and false at once when none may show.
class InterstitialAdsController : public FullscreenAdsController, public ITickable {
public:
    InterstitialAdsController() : FullscreenAdsController(AdType::Interstitial) {}

    Event<> OnInterWatched;
    int IntersWatchedThisSession = 0;

    Promise<> Initialize();
    /// Starts loading.
    void InitializeInterstitialAds();

    bool IsEnabled() const;
    bool AdReady(InterstitialPlacementType placement);
    /// Whether a show at the placement would bring an ad now; unlike AdReady, it reports nothing.
    bool WouldShow(InterstitialPlacementType placement);
    bool InterReadyInMax() const;
    /// The game time from which the next one may show.
    int DelayTimestamp() const;

    Promise<bool> ShowAd(InterstitialPlacementType placement);
    /// Only once the level has run for the in-level delay, which then starts again.
    Promise<bool> ShowAdWithLevelDelay(InterstitialPlacementType placement);
    /// Whatever the rules say, and without advancing the pauses.
    Promise<bool> ShowInterstitial(const std::string& placementName);

    void SetDelayAfterRewardedAd(RewardedPlacementType placement, bool giveRewards);
    void SetDelayAfterTicketUse();
    void SetInLevelAdDelay(bool isInMainGameState);
    void ResetInAdDelay();

    void Tick() override;

private:
    void Load() override;
    void OnLoaded(const AdInfo& ad) override;
    void OnLoadFailed() override;
    void OnHidden() override;
    Promise<bool> ShowAndPause(InterstitialPlacementType placement);

    InterstitialPacing& _pacing = Inject();

    AdTierToLoad _currentAdUnitTier{};
    std::string _loadedUnit;
    float _currentInLevelDelayRemaining = 0;
    bool _inLevelAdDelayPassed = false;
    bool _isInMainGameState = false;
};

}  // namespace Code

#pragma once

#include <string>
#include <string_view>

#include "sdks/ads/fullscreen_ads_controller.h"

namespace Code {

class InterstitialAdsController;
enum class RewardedPlacementType;

/// Offers ads that the player watches for a reward, within a cap for each placement and one for all.
/// Ask `AdReady`, again on `OnRewardedReady`, and grant the reward when `ShowRewardedAd` resolves true.
class RewardedAdsController : public FullscreenAdsController {
public:
    RewardedAdsController() : FullscreenAdsController(AdType::Rewarded) {}

    Event<> OnRewardedReady;
    /// A show has ended, with or without its reward.
    Event<RewardedPlacementType, bool> OnAdWatched;

    Promise<> Initialize();
    /// Starts loading.
    void InitializeRewardedAds();

    bool AdsEnabled() const;
    bool AdReady(RewardedPlacementType placement) const;
    /// If the config allows it, an interstitial that pays more is shown instead. An ad that cannot show, that
    /// interstitial too, says so to the player with the plain note, unless `callerTellsFailure`: then the caller, who
    /// has more to say, tells it once the show has settled. One that the player closes early says nothing.
    Promise<bool> ShowRewardedAd(RewardedPlacementType placement, bool callerTellsFailure = false);
    /// Whether the last ad asked for could not show, so that the player is told it will not come.
    bool LastAdFailed() const { return _lastAdFailed; }
    /// Tells the player that the ad they asked for will not come, so that its reward is not simply missing: the plain
    /// note, or `text`.
    void ShowFailureNote(std::string_view text = {}) const;
    /// The note for an ad that cannot show, where the plain reward of `coins`, if any, is the player's all the same.
    static std::string PaidFailureNote(int coins);

    // Progress towards an item that costs several ads.
    void AddWatchItemProgress(const std::string& itemId);
    int WatchedAmount(const std::string& itemId) const;
    bool IsAllWatched(const std::string& itemId, int goal) const;
    void RemoveWatchProgress(const std::string& itemId);

private:
    void Load() override;
    void OnLoaded(const AdInfo& ad) override;
    void OnHidden() override;
    void OnShowEnded(bool succeeded) override;
    void OnDisplayFailed() override;

    bool IsWithinCaps(RewardedPlacementType placement) const;
    std::optional<AdInfo> ReplacingInterstitial() const;
    /// An interstitial in the rewarded ad's place that cannot show fails as the rewarded ad would have.
    Promise<bool> ShowInterstitialInstead(RewardedPlacementType placement);
    void TryUpdateCooldownsOnWatched(RewardedPlacementType placement);
    void ResetEndedCooldowns();

    InterstitialAdsController& _interstitials = Inject();
    SceneObjectContainer& _scene = Inject();

    RewardedPlacementType _currentPlacement{};
    bool _rewardEligible = false;
    bool _callerTellsFailure = false;
    bool _lastAdFailed = false;
};

}  // namespace Code

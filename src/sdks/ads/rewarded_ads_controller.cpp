/*
 * Shows rewarded ads at named placements, enforces their view caps and decides whether the reward
 * was earned. ShowRewardedAd picks between the loaded rewarded ad and an interstitial worth more;
 * the SDK's reward event only sets a flag, which OnHidden reads when the ad closes. A completed
 * view may start a cool-down, and a timer clears it together with its view count. The saved player
 * model holds the counts and cool-downs as well as the progress of items paid for with views.
 */
#include "sdks/ads/rewarded_ads_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/rewarded_ads_config.h"
#include "engine/text/localization.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/ad_units.h"
#include "sdks/ads/amazon_initializer.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "ui/windows/floating_text_window.h"

namespace Code {

namespace AdMediation = Platform::AdMediation;

REGISTER_SERVICE(RewardedAdsController);

namespace {

std::string PlacementName(RewardedPlacementType placement) {
    return RewardedPlacementsNames::PlacementIds.At(placement);
}

/// As large as the note that the game is offline.
constexpr float FailureNoteScale = 2;

void ResetIfEnded(int now, int& cooldownEnd, int& views) {
    // A zero end means that no cool-down runs. Once one has ended, the count goes back to zero
    // with it, so the full number of views is open again.
    if (cooldownEnd != 0 && now >= cooldownEnd) cooldownEnd = views = 0;
}

}  // namespace

Promise<> RewardedAdsController::Initialize() {
    _initialized = static_cast<bool>(_configs.RewardedAdsConfig);
    co_return;
}

void RewardedAdsController::InitializeRewardedAds() {
    AdMediation::Events(AdMediation::AdFormat::Rewarded).OnRewardReceived.Connect(this, [this] {
        // Only noted here: the show is settled when the ad closes, in OnHidden.
        _rewardEligible = true;
    });
    _time.OnEverySecond.Connect(this, &RewardedAdsController::ResetEndedCooldowns);
    StartLoading();
}

bool RewardedAdsController::AdsEnabled() const {
    return _initialized && _configs.RewardedAdsConfig->IsEnabled;
}

bool RewardedAdsController::AdReady(RewardedPlacementType placement) const {
    if (IsShowing() || !AdsEnabled()) return false;
    const auto* row = _configs.RewardedAdsConfig->Placements.Find(
        [placement](const auto& one) { return one.PlacementId == placement; });
    // A placement without a row in the config is refused. A replacing interstitial is enough, even
    // with no rewarded ad loaded.
    return row && row->Enabled && IsWithinCaps(placement) && (GetLoadedAdInfo() || ReplacingInterstitial());
}

bool RewardedAdsController::IsWithinCaps(RewardedPlacementType placement) const {
    const PlayerModel& model = _playerData.Model();
    // The later of the two ends decides: with a total cool-down of 0 and one for the placement
    // until 500, time 400 is refused. View counts are not compared here, since reaching a cap is
    // what starts a cool-down.
    return _time.GetTimeStamp() >=
           std::max(model.RewardedAdsCooldown, model.RewardedPlacements.GetOr(placement).CooldownTimestamp);
}

std::optional<AdMediation::AdInfo> RewardedAdsController::ReplacingInterstitial() const {
    const bool mayReplace = _initialized && _configs.RewardedAdsConfig->ReplaceWithInterIfRevenueLarger;
    return mayReplace ? _interstitials.GetLoadedAdInfo() : std::nullopt;
}

Promise<bool> RewardedAdsController::ShowRewardedAd(RewardedPlacementType placement, bool callerTellsFailure) {
    _lastAdFailed = false;
    if (IsShowing()) return Promise<bool>::Resolved(false);
    // Stored only after the check above, so a call during a show cannot change the placement that
    // the running ad is credited to.
    _currentPlacement = placement;
    _callerTellsFailure = callerTellsFailure;

    // The SDK must still hold the ad as well: its info alone may be out of date.
    const auto rewarded = AdMediation::IsReady(AdUnits::Rewarded()) ? GetLoadedAdInfo() : std::nullopt;
    const auto interstitial = _interstitials.InterReadyInMax() ? ReplacingInterstitial() : std::nullopt;
    // At equal revenue the rewarded ad wins; an interstitial at 0.05 replaces a rewarded one at
    // 0.03.
    if (interstitial && (!rewarded || interstitial->Revenue > rewarded->Revenue)) {
        return ShowInterstitialInstead(placement);
    }
    if (!rewarded) {
        OnDisplayFailed();
        return Promise<bool>::Resolved(false);
    }

    // A reward from an earlier ad must not count for this one. TryAdd then gives the placement a
    // saved record without touching one that exists.
    _rewardEligible = false;
    _playerData.Model().RewardedPlacements.TryAdd(placement, {});
    return BeginShow(AdUnits::Rewarded(), PlacementName(placement));
}

Promise<bool> RewardedAdsController::ShowInterstitialInstead(RewardedPlacementType placement) {
    // An interstitial has no early close: one that ends without being watched never showed.
    const bool watched = co_await _interstitials.ShowInterstitial(PlacementName(placement));
    if (!watched) OnDisplayFailed();
    co_return watched;
}

void RewardedAdsController::Load() {
    // FinishShow calls Load before the show settles, so OnHidden has to read the reward flag
    // first.
    _ready = _rewardEligible = false;
    _bidder.LoadRewardedAd();
}

void RewardedAdsController::OnLoaded(const AdInfo& ad) {
    NoteFirstRevenue(_playerData.Model().FirstRewardedRevenue, ad);
    OnRewardedReady.Raise();
}

void RewardedAdsController::OnHidden() {
    // Closing before the reward fails the show, but OnDisplayFailed is not called: no note appears
    // and _lastAdFailed stays false, which tells an early close from an ad that could not show.
    if (!_rewardEligible) return FinishShow(AdShowResult::Failed);
    _playerData.IncreaseRewardedWatched(_currentPlacement);
    _analytics.RefreshUserProperties();
    // Runs after the view has been counted, so that this view can be the one that reaches a cap.
    TryUpdateCooldownsOnWatched(_currentPlacement);
    FinishShow(CompletedResult());
}

void RewardedAdsController::OnDisplayFailed() {
    // Reached both when the SDK fails to display an ad and when there was none to show.
    _lastAdFailed = true;
    if (!_callerTellsFailure) ShowFailureNote();
}

void RewardedAdsController::ShowFailureNote(std::string_view text) const {
    if (const auto note = _scene.TryGetObject<FloatingTextWindow>()) {
        // Needs a name of its own because ShowText receives only a view, and the text must live
        // until that call returns.
        const std::string plain = text.empty() ? Localization::Translate("ads.show_failed") : std::string();
        note->ShowText(0.5f, 0.5f, text.empty() ? std::string_view(plain) : text, FailureNoteScale);
    }
}

std::string RewardedAdsController::PaidFailureNote(int coins) {
    return coins > 0 ? Localization::TranslateCount("ads.show_failed_paid", coins)
                     : Localization::Translate("ads.show_failed");
}

void RewardedAdsController::OnShowEnded(bool succeeded) {
    // Failed shows are announced too, and before the caller of the show resumes.
    OnAdWatched.Raise(_currentPlacement, succeeded);
}

void RewardedAdsController::TryUpdateCooldownsOnWatched(RewardedPlacementType placement) {
    const RewardedAdsConfig& config = *_configs.RewardedAdsConfig;
    PlayerModel& model = _playerData.Model();
    const int now = _time.GetTimeStamp();
    // With a cap of 10 and a cool-down of 3600 seconds, the tenth view at 1000 sets the end to
    // 4600. The test for zero keeps a running cool-down from being extended.
    if (model.RewardedWatchedCounter >= config.TotalMaxViews && model.RewardedAdsCooldown == 0) {
        model.RewardedAdsCooldown = now + config.TotalCooldownSeconds;
    }
    PlacementData& watched = model.RewardedPlacements[placement];
    for (const RewardedAdPlacement& row : config.Placements) {
        // The placement's own cap works the same way beside the total one, so a single view can
        // start both.
        if (row.PlacementId == placement && watched.TimesWatched >= row.MaxViews && watched.CooldownTimestamp == 0) {
            watched.CooldownTimestamp = now + row.CooldownSeconds;
        }
    }
}

void RewardedAdsController::ResetEndedCooldowns() {
    PlayerModel& model = _playerData.Model();
    const int now = _time.GetTimeStamp();
    // The total and each placement end on their own, so one may reopen while the other still
    // blocks.
    ResetIfEnded(now, model.RewardedAdsCooldown, model.RewardedWatchedCounter);
    for (auto& [placement, watched] : model.RewardedPlacements)
        ResetIfEnded(now, watched.CooldownTimestamp, watched.TimesWatched);
}

void RewardedAdsController::AddWatchItemProgress(const std::string& itemId) {
    ++_playerData.Model().RewardedAdProgress[itemId];
    _playerData.Save(false);
}

int RewardedAdsController::WatchedAmount(const std::string& itemId) const {
    return _playerData.Model().RewardedAdProgress.GetOr(itemId);
}

bool RewardedAdsController::IsAllWatched(const std::string& itemId, int goal) const {
    const int* watched = _playerData.Model().RewardedAdProgress.Find(itemId);
    // An item without recorded progress is not complete, even for a goal of 0.
    return watched && *watched >= goal;
}

void RewardedAdsController::RemoveWatchProgress(const std::string& itemId) {
    _playerData.Model().RewardedAdProgress.Remove(itemId);
}

}  // namespace Code

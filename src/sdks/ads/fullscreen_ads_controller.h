#pragma once

#include "foundation/injection/service.h"
#include "platform/ads/ad_mediation.h"
#include "sdks/ads/ad_types.h"

namespace Code {

class AdCrashlyticsKeys;
class AdLevelDataProvider;
class AdRevenueCounter;
class AmazonInitializer;
class AnalyticsFacade;
class ConfigsProvider;
class PlayerDataController;
class SceneObjectContainer;
class TimeProvider;

/// What interstitial and rewarded ads share: one ad kept loaded, retries with a growing pause, and one show at a time,
/// reported to analytics and to the crash reports.
class FullscreenAdsController : public Service {
public:
    using AdInfo = Platform::AdMediation::AdInfo;

    /// An ad is about to show.
    Event<> OnAdShow;

    /// The ad that is ready to be shown, if there is one.
    std::optional<AdInfo> GetLoadedAdInfo() const { return _ready ? _loadedAd : std::nullopt; }

protected:
    explicit FullscreenAdsController(AdType type) : _type(type) {}

    virtual void Load() = 0;
    virtual void OnLoaded(const AdInfo& ad) = 0;
    virtual void OnLoadFailed() {}
    /// The ad that was to show could not.
    virtual void OnDisplayFailed() {}
    virtual void OnHidden() = 0;
    virtual void OnShowEnded(bool /*succeeded*/) {}

    void StartLoading();
    Promise<bool> BeginShow(const std::string& adUnit, const std::string& placementName);
    bool IsShowing() const { return static_cast<bool>(_show); }
    AdShowResult CompletedResult() const { return _clicked ? AdShowResult::Clicked : AdShowResult::Watched; }
    /// Loads the next ad, reports how this one went, and settles the show.
    void FinishShow(AdShowResult result);
    void ReportAvailability(std::string_view placementName, std::string_view result);
    /// Keeps what the first ad of the first launch was worth.
    static void NoteFirstRevenue(std::string& revenue, const AdInfo& ad);

    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    ConfigsProvider& _configs = Inject();
    AnalyticsFacade& _analytics = Inject();
    AmazonInitializer& _bidder = Inject();

    bool _initialized = false;
    bool _ready = false;

private:
    Platform::AdMediation::AdFormat SdkFormat() const;
    std::string_view FormatName() const { return _type == AdType::Rewarded ? "rewarded" : "interstitial"; }
    void HandleLoaded(const AdInfo& ad);
    void HandleLoadFailed(const Platform::AdMediation::LoadError& error);
    void ReportWaterfall(const std::optional<std::string>& testName) const;
    void ResolvePromise(bool succeeded);
    void SetOverlay(bool shown) const;

    AdLevelDataProvider& _levelData = Inject();
    AdRevenueCounter& _revenue = Inject();
    AdCrashlyticsKeys& _crashKeys = Inject();
    SceneObjectContainer& _sceneObjects = Inject();

    const AdType _type;
    std::optional<AdInfo> _loadedAd;
    std::optional<AdInfo> _lastAd;
    std::string _placementName;
    Promise<bool> _show;
    int _retryAttempt = 0;
    bool _clicked = false;
};

}  // namespace Code

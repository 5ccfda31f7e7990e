#pragma once

#include "foundation/injection/service.h"

namespace Platform::AdMediation {
struct AdInfo;
}

namespace Code {

class AdCrashlyticsKeys;
class AdRevenueCounter;
class AmazonInitializer;
class AnalyticsFacade;
class ConfigsProvider;
class PlayerDataController;
class ScriptableEventsFactory;
class TimeProvider;

/// Decides whether the banner shows, and tells the screens how much room to leave for it.
class BannerAdsController : public Service {
public:
    static constexpr float MinPixelHeight = 180;

    Promise<> Initialize();
    void RefreshBanner();
    /// The game state's say.
    void SetCanShowBanner(bool canShow);
    /// A popup's say.
    void SetTmpBannerBlock(bool blocked);

    bool BannerCanBeVisibleIfNotLoaded() const;
    bool BannerVisible() const { return _bannerLoadedAtLeastOnce && BannerCanBeVisibleIfNotLoaded(); }
    /// In pixels of the 1125 x 2436 canvas; 0 while there is no banner to show.
    float GetBannerPixelHeight() const;
    /// The room that a level leaves for the banner, in the same units: kept from its start, before the banner may
    /// show and while a popup holds it back, wherever the banner is meant to show, so that the board is framed once
    /// and the boosters do not jump over it.
    float RoomPixelHeight() const;

    bool LastBannerVisible = false;

private:
    float CachedPixelHeight() const;
    void CreateBanner();
    void OnLoaded(const Platform::AdMediation::AdInfo& ad);
    void OnRevenuePaid(const Platform::AdMediation::AdInfo& ad);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    ScriptableEventsFactory& _conditions = Inject();
    AmazonInitializer& _bidder = Inject();
    AnalyticsFacade& _analytics = Inject();
    AdRevenueCounter& _revenue = Inject();
    AdCrashlyticsKeys& _crashKeys = Inject();

    bool _configInitialized = false;
    bool _canShowBanner = false;
    bool _bannerBlockedTemporary = false;
    bool _maxSdkBannerInitialized = false;
    bool _bannerLoadedAtLeastOnce = false;
    mutable float _lastBannerSize = 0;
};

}  // namespace Code

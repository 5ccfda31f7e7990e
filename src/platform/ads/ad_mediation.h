#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/promise.h"

/// Loads and shows ads from whichever network pays best. Every event is raised on the main thread, in a later frame
/// than the call that caused it.
namespace Platform::AdMediation {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string CreativeIdentifier;
    double Revenue = 0;  ///< US dollars.
    /// The A/B group of the waterfall that found the ad, when one did.
    std::optional<std::string> WaterfallTestName;
};

struct LoadError {
    std::string Message;
    std::optional<std::string> WaterfallTestName;
};

struct AdEvents {
    Engine::Event<AdInfo> OnLoaded;
    Engine::Event<LoadError> OnLoadFailed;
    Engine::Event<AdInfo> OnDisplayed;
    Engine::Event<AdInfo> OnDisplayFailed;
    Engine::Event<AdInfo> OnClicked;
    Engine::Event<AdInfo> OnRevenuePaid;
    Engine::Event<AdInfo> OnRewardReceived;
    Engine::Event<AdInfo> OnHidden;
};

struct Configuration {
    std::string SdkKey;
    std::string UserId;
    bool VerboseLogging = false;
    bool CreativeDebugger = false;
};

void SetHasUserConsent(bool hasConsent);
void SetDoNotSell(bool doNotSell);
/// For the whole mediation, or for one ad unit.
void SetExtraParameter(std::string_view key, std::string_view value);
void SetExtraParameter(std::string_view adUnit, std::string_view key, std::string_view value);

Engine::Promise<> Initialize(Configuration configuration);
bool IsInitialized();
std::string CountryCode();
bool IsTablet();
/// `parameters` is the text of one JSON object.
void TrackEvent(std::string_view name, std::string_view parameters);

AdEvents& Events(AdFormat format);

// Interstitial and rewarded ads.
void Load(AdFormat format, const std::string& adUnit);
bool IsReady(const std::string& adUnit);
void Show(AdFormat format, const std::string& adUnit, std::string_view placement);

/// The banner lies at the bottom centre. It starts loading at once, and hidden.
void CreateBanner(const std::string& adUnit, std::string_view placement);
void StartBannerAutoRefresh();
void SetBannerBackground(Engine::Color color);
void SetBannerVisible(bool visible);
/// In canvas pixels; 0 until the banner is created.
float BannerHeight();

}  // namespace Platform::AdMediation

#include "platform/ads/local_ads.h"

#include "engine/core/dictionary.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/reporting/journal.h"
#include "platform/stand_in.h"

namespace Platform {

using namespace Engine;
using AdMediation::AdEvents;
using AdMediation::AdFormat;
using AdMediation::AdInfo;

namespace {

constexpr Journal Records("ads");
constexpr float BannerRefreshSeconds = 60;
constexpr float BannerRetrySeconds = 10;
constexpr float ScriptedSkipSeconds = 1;

struct Banner {
    std::string Unit;
    bool Visible = false;
    bool AutoRefresh = false;
    /// An ad is paid for once, when it is first seen.
    bool Unpaid = false;
    Color Background;
};

struct State {
    bool Initialized = false;
    bool HasUserConsent = false;
    bool DoNotSell = false;
    LocalAds::Ending Ending = LocalAds::Ending::Reward;
    HashSet<std::string> ReadyUnits;
    std::optional<LocalAds::FullscreenAd> Fullscreen;
    /// Closed, and still in front until its events have come.
    bool Closing = false;
    AdInfo FullscreenInfo;
    Lifetime Showing;
    Platform::Banner Banner;
    AdEvents Interstitial, Rewarded, Banners;
    Event<> OnChanged;
};

Static<State> state;

// Nothing is earned here; the amounts only give the revenue reports something to carry.
AdInfo MakeAd(AdFormat format, const std::string& unit) {
    AdInfo ad{unit, "BANNER", "Placeholder", "placeholder", 0.0001, BuildSettings::Get("ad_test_group")};
    if (format == AdFormat::Banner) return ad;
    ad.AdFormat = format == AdFormat::Rewarded ? "REWARDED" : "INTER";
    ad.Revenue = format == AdFormat::Rewarded ? 0.01 : 0.005;
    return ad;
}

bool Fill(AdFormat format, const std::string& unit) {
    AdEvents& events = AdMediation::Events(format);
    if (StandIn::IsFailing()) {
        events.OnLoadFailed.Raise({"No connection", std::nullopt});
        return false;
    }
    state->ReadyUnits.Add(unit);
    events.OnLoaded.Raise(MakeAd(format, unit));
    return true;
}

// The ad's events come a frame after it closes, as an outside service's do, and it stays in front of the game for a
// frame after they come: the first frame that shows the game again shows it already answering them, as a window
// under the ad that has begun to go, rather than as the ad left it.
void CloseFullscreen(bool completed) {
    if (!state->Fullscreen || std::exchange(state->Closing, true)) return;
    const AdFormat format = state->Fullscreen->Format;
    state->Showing.Renew();
    NextFrame().Then(nullptr, [format, completed, ad = state->FullscreenInfo] {
        if (completed && format == AdFormat::Rewarded) AdMediation::Events(format).OnRewardReceived.Raise(ad);
        AdMediation::Events(format).OnHidden.Raise(ad);
        NextFrame().Then(nullptr, [] {
            // An ad asked for as this one closed may have taken its place already.
            if (!state->Closing) return;
            state->Fullscreen.reset();
            state->Closing = false;
            state->OnChanged.Raise();
        });
    });
}

void OpenFullscreen(AdFormat format, const AdInfo& ad, const std::string& placement) {
    state->Fullscreen = {format, placement, Time::UnscaledNow() + LocalAds::AdSeconds};
    state->Closing = false;
    state->FullscreenInfo = ad;
    state->OnChanged.Raise();
    Records.Write(JournalLine("shown").Text("format", ad.AdFormat).Text("placement", placement));

    const bool completes = state->Ending == LocalAds::Ending::Reward;
    Delay(completes ? LocalAds::AdSeconds : ScriptedSkipSeconds, TimeMode::Unscaled).Then(state->Showing, [completes] {
        CloseFullscreen(completes);
    });
    AdMediation::Events(format).OnDisplayed.Raise(ad);
    AdMediation::Events(format).OnRevenuePaid.Raise(ad);
}

void PayForBanner() {
    if (!state->Banner.Visible || !std::exchange(state->Banner.Unpaid, false)) return;
    state->Banners.OnRevenuePaid.Raise(MakeAd(AdFormat::Banner, state->Banner.Unit));
}

Promise<> KeepBannerFilled() {
    co_await StandIn::Latency();
    while (true) {
        const bool filled = Fill(AdFormat::Banner, state->Banner.Unit);
        state->Banner.Unpaid |= filled;
        PayForBanner();
        co_await Delay(filled ? BannerRefreshSeconds : BannerRetrySeconds, TimeMode::Unscaled);
        co_await WaitUntil(nullptr,
                           [filled] { return state->Banner.AutoRefresh && (state->Banner.Visible || !filled); });
    }
}

}  // namespace

namespace AdMediation {

void SetHasUserConsent(bool hasConsent) {
    state->HasUserConsent = hasConsent;
}

void SetDoNotSell(bool doNotSell) {
    state->DoNotSell = doNotSell;
}

void SetExtraParameter(std::string_view key, std::string_view value) {
    SetExtraParameter("", key, value);
}

void SetExtraParameter(std::string_view adUnit, std::string_view key, std::string_view value) {
    Records.Write(JournalLine("parameter").Text("unit", adUnit).Text("key", key).Text("value", value));
}

Promise<> Initialize(Configuration configuration) {
    co_await StandIn::Callback();
    state->Initialized = true;
    Records.Write(JournalLine("session")
                      .Text("user", configuration.UserId)
                      .Flag("consent", state->HasUserConsent)
                      .Flag("do_not_sell", state->DoNotSell));
}

bool IsInitialized() {
    return state->Initialized;
}

std::string CountryCode() {
    return Device::CountryCode();
}

bool IsTablet() {
    return false;
}

void TrackEvent(std::string_view name, std::string_view parameters) {
    Records.WriteEvent(name, parameters);
}

AdEvents& Events(AdFormat format) {
    if (format == AdFormat::Banner) return state->Banners;
    return format == AdFormat::Rewarded ? state->Rewarded : state->Interstitial;
}

void Load(AdFormat format, const std::string& adUnit) {
    StandIn::Latency().Then(nullptr, [format, adUnit] { Fill(format, adUnit); });
}

bool IsReady(const std::string& adUnit) {
    return state->ReadyUnits.Contains(adUnit);
}

void Show(AdFormat format, const std::string& adUnit, std::string_view placement) {
    const bool wasReady = state->ReadyUnits.Remove(adUnit);
    NextFrame().Then(nullptr, [=, placement = std::string(placement)] {
        const AdInfo ad = MakeAd(format, adUnit);
        // One that is closing is only still in front: the next may follow it at once, as the game asks when it hears
        // that the first closed.
        const bool busy = state->Fullscreen && !state->Closing;
        if (!wasReady || busy || state->Ending == LocalAds::Ending::Fail || StandIn::IsFailing()) {
            return Events(format).OnDisplayFailed.Raise(ad);
        }
        OpenFullscreen(format, ad, placement);
    });
}

void CreateBanner(const std::string& adUnit, std::string_view placement) {
    state->Banner.Unit = adUnit;
    Records.Write(JournalLine("banner").Text("placement", placement));
    KeepBannerFilled();
}

void StartBannerAutoRefresh() {
    state->Banner.AutoRefresh = true;
}

void SetBannerBackground(Color color) {
    state->Banner.Background = color;
    state->OnChanged.Raise();
}

void SetBannerVisible(bool visible) {
    state->Banner.Visible = visible;
    state->OnChanged.Raise();
    NextFrame().Then(nullptr, [] { PayForBanner(); });
}

float BannerHeight() {
    return state->Banner.Unit.empty() ? 0 : LocalAds::BannerPixels;
}

}  // namespace AdMediation

namespace LocalAds {

void SetEnding(Ending ending) {
    state->Ending = ending;
}

const std::optional<FullscreenAd>& Fullscreen() {
    return state->Fullscreen;
}

bool IsBannerVisible() {
    return state->Banner.Visible;
}

Color BannerBackground() {
    return state->Banner.Background;
}

Event<>& OnChanged() {
    return state->OnChanged;
}

void Click() {
    if (state->Fullscreen) AdMediation::Events(state->Fullscreen->Format).OnClicked.Raise(state->FullscreenInfo);
}

void Skip() {
    CloseFullscreen(false);
}

}  // namespace LocalAds
}  // namespace Platform

/*
 * Writes custom keys and log lines to the crash reports as ads are shown, loaded and closed. Calls
 * made before the crash reporter is initialized are dropped, not kept for later. Full-screen ads
 * and the banner have separate keys, so the two can be recorded at the same time.
 */
#include "sdks/ads/ad_crashlytics_keys.h"

#include "platform/reporting/crash_reports.h"
#include "sdks/services/firebase_initializer.h"

namespace Code {

using namespace Platform;

REGISTER_SERVICE(AdCrashlyticsKeys);

namespace {

constexpr std::string_view FullscreenKey = "ad_fullscreen";

std::string_view OrUnknown(std::string_view text) {
    return text.empty() ? "unknown" : text;
}

}  // namespace

void AdCrashlyticsKeys::SetFullscreenShowing(std::string_view format, std::string_view placement,
                                             const std::optional<AdMediation::AdInfo>& adInfo) {
    if (!_crashReporter.IsInitialized) return;
    // Held in a local because the views taken below may point into it and are used until the end
    // of the method.
    const AdMediation::AdInfo ad = adInfo.value_or(AdMediation::AdInfo());
    const std::string_view network = OrUnknown(ad.NetworkName);
    const std::string_view creative = OrUnknown(ad.CreativeIdentifier);
    CrashReports::SetCustomKey(FullscreenKey, format);
    CrashReports::SetCustomKey("ad_fullscreen_placement", OrUnknown(placement));
    CrashReports::SetCustomKey("ad_fullscreen_network", network);
    CrashReports::SetCustomKey("ad_fullscreen_creative", creative);
    CrashReports::Log(
        Format("[Ads] show {0} placement:{1} network:{2} creative:{3}", format, placement, network, creative));
}

void AdCrashlyticsKeys::ClearFullscreen(std::string_view format) {
    if (!_crashReporter.IsInitialized) return;
    // Only the format is reset. Placement, network and creative keep the values of the last
    // full-screen ad, so while this key reads "none" they describe an ad already closed.
    CrashReports::SetCustomKey(FullscreenKey, "none");
    CrashReports::Log(Format("[Ads] closed {0}", format));
}

void AdCrashlyticsKeys::SetBannerLoaded(const AdMediation::AdInfo& adInfo) {
    if (!_crashReporter.IsInitialized) return;
    CrashReports::SetCustomKey("ad_banner_network", OrUnknown(adInfo.NetworkName));
    CrashReports::SetCustomKey("ad_banner_creative", OrUnknown(adInfo.CreativeIdentifier));
}

void AdCrashlyticsKeys::SetBannerVisible(bool visible) {
    if (_crashReporter.IsInitialized) CrashReports::SetCustomKey("ad_banner_visible", visible ? "true" : "false");
}

}  // namespace Code

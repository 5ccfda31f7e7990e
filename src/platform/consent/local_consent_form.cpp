/*
 * Stands in for a consent provider, keeping the chosen purposes as a text in the preferences and
 * deriving the status from whether that text is empty. UpdateConsentInformation must finish before
 * Status can be anything but Unknown, and SetWindow must come before Show. The engine's own
 * consent flag is separate: neither Show nor Reset changes it.
 */
#include <charconv>

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "platform/build_settings.h"
#include "platform/consent/consent_form.h"
#include "platform/preferences.h"
#include "platform/stand_in.h"

namespace Platform::ConsentForm {

using namespace Engine;

namespace {

constexpr std::string_view PurposesKey = "IABTCF_PurposeConsents";

Static<bool> informed;
Static<bool> endUserConsent;
Static<Function<Promise<std::string>(std::string)>> window;

}  // namespace

Promise<> UpdateConsentInformation() {
    co_await StandIn::RoundTrip();
    *informed = true;
}

// The setting "consent_status" = "unknown" makes the provider answer without a status, as a real one may.
ConsentStatus Status() {
    if (!*informed || BuildSettings::Get("consent_status") == "unknown") return ConsentStatus::Unknown;
    return PurposeConsents().empty() ? ConsentStatus::Required : ConsentStatus::Obtained;
}

bool PrivacyOptionsRequired() {
    return *informed;
}

// The setting "consent_form_seconds" makes the form take that long to load, as over a slow connection.
Promise<> Load() {
    const std::string setting = BuildSettings::Get("consent_form_seconds");
    float seconds = 0;
    // Text that is not a number leaves seconds at 0 and adds no delay; "2.5" adds two and a half
    // seconds.
    std::from_chars(setting.data(), setting.data() + setting.size(), seconds);
    if (seconds > 0) co_await Delay(seconds, TimeMode::Unscaled);
    co_await StandIn::RoundTrip();
}

Promise<> Show() {
    if (!*window) throw std::logic_error("The consent form has no window");
    // Stored only once the window resolves, so if it rejects, the earlier answer stays.
    Preferences::SetString(PurposesKey, co_await (*window)(PurposeConsents()));
    Preferences::Save();
}

std::string PurposeConsents() {
    return Preferences::GetString(PurposesKey);
}

// Clearing the flag too sends Status back to Unknown, rather than Required, until the next update.
void Reset() {
    Preferences::DeleteKey(PurposesKey);
    *informed = false;
}

void SetEndUserConsent(bool granted) {
    *endUserConsent = granted;
}

bool EndUserConsent() {
    return *endUserConsent;
}

void SetWindow(Function<Promise<std::string>(std::string)> ask) {
    *window = std::move(ask);
}

}  // namespace Platform::ConsentForm

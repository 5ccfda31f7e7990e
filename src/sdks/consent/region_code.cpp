/*
 * Gets the player's country code from the region service and keeps it in preferences for the day.
 * Get returns the stored code while its date is today's; otherwise AskService sends the request
 * and ReadCountry reduces the response to a lower-case code or nothing. Request and parsing
 * failures are logged and become an empty optional, on which Get falls back to the stored code.
 */
#include "sdks/consent/region_code.h"

#include "engine/core/serialize.h"
#include "platform/build_settings.h"
#include "platform/consent/region_service.h"
#include "platform/preferences.h"
#include "sdks/consent/consent_log.h"
#include "sdks/consent/consent_records.h"

namespace Code::RegionCode {

using namespace Platform;

namespace {

constexpr std::string_view PrefKey = "CMP_region_code";
constexpr std::string_view PlayerPrefsKeyDate = "CMP_date_country_fetched";
constexpr float RequestTimeoutSeconds = 7;
constexpr size_t LogBodyPreviewChars = 300;

struct GeoIpResponse {
    std::string country_code;
    RECORD(country_code);
};

// Flattens the body to one log line and cuts it by characters, not bytes, so no UTF-8 sequence is
// split: 301 characters give the first 300 and "...".
std::string Preview(std::string_view text) {
    if (text.empty()) return "<empty>";
    const std::u32string line = ToCharacters(Replace(Replace(text, "\r", " "), "\n", " "));
    return FromCharacters(line.substr(0, LogBodyPreviewChars)) + (line.size() > LogBodyPreviewChars ? "..." : "");
}

// Returns nullopt so that ReadCountry can log and give up in one statement.
std::nullopt_t LogGeoIpFailure(std::string_view reason, const HttpResponse& response) {
    ConsentLog::Info(Format("GeoIP failure. reason={0} url={1} http={2} error={3} bodyPreview={4}", reason,
                            RegionService::Url(), response.Status, response.Error.empty() ? "unknown" : response.Error,
                            Preview(response.Body)));
    return std::nullopt;
}

std::optional<std::string> ReadCountry(const HttpResponse& response) {
    if (response.Result == HttpResult::TimedOut) return LogGeoIpFailure("timeout", response);
    if (!response.Succeeded()) return LogGeoIpFailure("request_failed", response);
    // Tested before parsing, so that a blank body is logged as empty rather than as a JSON error.
    if (Trim(response.Body).empty()) return LogGeoIpFailure("empty_body", response);
    try {
        // Trimmed and lower-cased, so " US " becomes "us"; a code of blanks alone counts as
        // missing.
        const std::string country = Trim(FromJson<GeoIpResponse>(response.Body).country_code);
        if (!country.empty()) return ToLower(country);
        ConsentLog::Error(Format("GeoIP missing country_code. url={0} http={1} bodyPreview={2}", RegionService::Url(),
                                 response.Status, Preview(response.Body)));
    } catch (const JsonError& error) {
        ConsentLog::Error(Format("GeoIP parse error. url={0} msg={1} bodyPreview={2}", RegionService::Url(),
                                 error.what(), Preview(response.Body)));
    }
    return std::nullopt;
}

Promise<std::optional<std::string>> AskService() {
    try {
        // Awaited inside the try, so a rejected request also ends as nullopt.
        co_return ReadCountry(co_await RegionService::RequestCountry(RequestTimeoutSeconds));
    } catch (const std::exception& error) {
        ConsentLog::Error(Format("GeoIP request exception. url={0} msg={1}", RegionService::Url(), error.what()));
    }
    co_return std::nullopt;
}

bool IsCacheFresh() {
    // ClearCache removes only this key, which is enough to make the cache stale whatever date
    // remains.
    if (!Preferences::HasKey(PrefKey) || BuildSettings::IsOn("development_build")) return false;
    if (!Preferences::HasKey(PlayerPrefsKeyDate)) ConsentLog::Info("No date saved for last successful geoip fetch.");
    // Compares calendar dates, not elapsed hours: a code fetched late in the evening is stale
    // after midnight.
    return Preferences::GetString(PlayerPrefsKeyDate) == ConsentRecords::Today();
}

}  // namespace

Promise<std::string> Get() {
    if (IsCacheFresh()) {
        ConsentLog::Info("Not fetching geoip, since last successful fetch was less than 1 day ago.");
        co_return Preferences::GetString(PrefKey);
    }
    const std::optional<std::string> answer = co_await AskService();
    // Only a code the service gave today counts as today's fetch; a fallback to the cached code keeps its old
    // date, so the service is asked again on the next launch instead of trusting a failed day.
    if (!answer) co_return Preferences::GetString(PrefKey);
    // An answer of another length leaves the stored code and date as they were.
    if (IsValid(*answer)) {
        Preferences::SetString(PrefKey, *answer);
        Preferences::SetString(PlayerPrefsKeyDate, ConsentRecords::Today());
        Preferences::Save();
    }
    co_return *answer;
}

void ClearCache() {
    Preferences::DeleteKey(PrefKey);
}

bool IsValid(std::string_view code) {
    // Counts characters rather than bytes and tests nothing but the length: "us" passes, "usa"
    // does not.
    return CharacterCount(code) == 2;
}

}  // namespace Code::RegionCode

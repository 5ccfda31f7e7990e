/*
 * Decides whether a country needs the consent dialog, using a downloaded list of country codes
 * when one is stored and a built-in list otherwise. UpdateCountries refreshes the stored list at
 * most once a day outside development builds; the query functions read what is there and do not
 * wait for it.
 */
#include "sdks/consent/consent_countries.h"

#include "platform/build_settings.h"
#include "platform/consent/region_service.h"
#include "platform/preferences.h"
#include "sdks/consent/consent_log.h"
#include "sdks/consent/consent_records.h"

namespace Code::ConsentCountries {

using namespace Platform;

namespace {

constexpr std::string_view ListKey = "CMP_CountryCodes";
constexpr std::string_view DateKey = "CMP_CountryCodesDate";
constexpr float TimeoutSeconds = 7;
// Codes are lower case and compared exactly, so callers must pass them in that form. Both "uk" and
// "gb" are listed, so either one matches.
constexpr std::string_view GdprRegion =
    "at,be,bg,hr,cy,cz,dk,ee,fi,fr,de,gr,hu,ie,it,lv,lt,lu,mt,nl,pl,pt,ro,sk,si,es,se,uk,gb,no,li,is,ch";

bool IsListed(std::string_view list, const std::string& code) {
    // An empty code, as for an unknown country, counts as not listed whatever the list holds.
    return !code.empty() && Split(list, ",").Contains(code);
}

void LogCachedList() {
    ConsentLog::Info(Preferences::HasKey(ListKey)
                         ? "Using cached CMP countries list: " + Preferences::GetString(ListKey)
                         : "Using built-in CMP countries list");
}

bool IsCacheFresh() {
    // Development builds skip the cache and try to download each time.
    return !BuildSettings::IsOn("development_build") && Preferences::HasKey(ListKey) &&
           Preferences::GetString(DateKey) == ConsentRecords::Today();
}

bool TryStore(const HttpResponse& response) {
    const std::string list = Trim(response.Body);
    // A timeout is tested before general failure so that it gets its own message.
    if (response.Result == HttpResult::TimedOut) {
        ConsentLog::Info("UpdateCountries: manual timeout");
    } else if (!response.Succeeded()) {
        ConsentLog::Info("Failed to download CMP countries list: " + response.Error);
    } else if (list.empty()) {
        ConsentLog::Warning("Downloaded CMP countries list is empty");
    } else {
        ConsentLog::Info("Using downloaded country list: " + list);
        // List and date are written together, and only after a usable answer; a failed download
        // leaves the previous list in force.
        Preferences::SetString(ListKey, list);
        Preferences::SetString(DateKey, ConsentRecords::Today());
        Preferences::Save();
        ConsentLog::Info("CMP countries list updated and saved");
        return true;
    }
    return false;
}

}  // namespace

bool IsCountryInGdprRegion(const std::string& code) {
    return IsListed(GdprRegion, code);
}

bool IsCmpRequiredForCountry(const std::string& code) {
    // A stored list of any age replaces the built-in rule entirely, including the extra "br",
    // which then counts only if the list names it.
    if (Preferences::HasKey(ListKey)) return IsListed(Preferences::GetString(ListKey), code);
    return IsCountryInGdprRegion(code) || code == "br";
}

Promise<> UpdateCountries() {
    ConsentLog::Info("Try update CMP countries list.");
    if (IsCacheFresh()) co_return ConsentLog::Info("Using cached CMP countries list, since last update was today");

    const std::string url = BuildSettings::Get("cmp_regions_url");
    if (!RegionService::IsNetworkReachable()) {
        // An empty address or a failed download also ends at the log call below, which names the
        // list that stays in use.
        ConsentLog::Info("Can't download CMP countries list, no internet connection, using cached one");
    } else if (!url.empty() && TryStore(co_await Http::Get(url, TimeoutSeconds))) {
        co_return;
    }
    LogCachedList();
}

}  // namespace Code::ConsentCountries

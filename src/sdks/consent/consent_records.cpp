/*
 * Keeps the player's consent answers in the preferences and judges whether they still count. The
 * terms are matched by version, the form by the age of its stored date, and the other answers by
 * whether a key exists or holds a positive number. The form's date is written and read back here
 * in UTC, so both sides must keep one text format.
 */
#include "sdks/consent/consent_records.h"

#include <cstdio>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "platform/preferences.h"
#include "sdks/consent/consent_log.h"

namespace Code::ConsentRecords {

namespace Preferences = Platform::Preferences;

namespace {

// These strings name values already stored on players' devices; a renamed key would lose the
// earlier answer.
constexpr std::string_view GdprKey = "cons";
constexpr std::string_view TermsVersionKey = "constpver";
constexpr std::string_view CmpDateKey = "conscmp";
constexpr std::string_view AttKey = "consatt";
constexpr std::string_view ManagerVersionKey = "consver";
constexpr int CmpValidDays = 30;

DateTime UtcNow() {
    return DateTime::FromUnix(static_cast<int64_t>(Clock::UtcSeconds()));
}

// Reads the text that SaveCmpShown writes, month first. For "03/05/2024 01:02:03" it adds 3723
// seconds to 5 March. Fewer than six numbers, or an impossible day, give no date.
std::optional<DateTime> ParseCmpDate(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const int fields =
        std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &month, &day, &year, &hour, &minute, &second);
    if (fields != 6 || !DateTime::IsValid(year, month, day)) return std::nullopt;
    return DateTime(year, month, day).AddSeconds(hour * SecondsPerHour + minute * SecondsPerMinute + second);
}

}  // namespace

bool GdprConsent() {
    return Preferences::GetInt(GdprKey) > 0;
}

bool GdprEverAnswered() {
    return Preferences::HasKey(GdprKey);
}

void SaveGdprConsent() {
    Preferences::SetInt(GdprKey, 1);
}

// An empty stored version matches nothing, not even an empty `version`.
bool IsTermsPrivacyVersionMatch(std::string_view version) {
    const std::string accepted = Preferences::GetString(TermsVersionKey);
    return !accepted.empty() && accepted == version;
}

void SaveTermsPrivacyVersion(std::string_view version) {
    Preferences::SetString(TermsVersionKey, version);
    Preferences::Save();
}

bool CmpEverShown() {
    const std::optional<DateTime> answered = ParseCmpDate(Preferences::GetString(CmpDateKey));
    if (!answered) Preferences::DeleteKey(CmpDateKey);
    // Exactly 30 days after the answer the form counts as not shown.
    return answered && UtcNow() - *answered < CmpValidDays * SecondsPerDay;
}

void SaveCmpShown() {
    Preferences::SetString(CmpDateKey, UtcNow().ToString("MM/dd/yyyy HH:mm:ss"));
    Preferences::Save();
}

bool AttEverAnswered() {
    return Preferences::HasKey(AttKey);
}

void SaveManagerVersion(std::string_view version) {
    Preferences::SetString(ManagerVersionKey, version);
    Preferences::Save();
    ConsentLog::Info(Format("Save current version of UCM: {0}!", version));
}

void Remove() {
    Preferences::DeleteKey(GdprKey);
    Preferences::DeleteKey(CmpDateKey);
}

// With an offset of two hours, 23:30 UTC on 1 March already gives 2 March.
std::string Today() {
    return UtcNow().AddSeconds(Clock::TimeZoneOffsetSeconds()).ToString("yyyy-MM-dd");
}

}  // namespace Code::ConsentRecords

/*
 * Wraps the remote values client: it waits for the cloud services, registers defaults, fetches on
 * request and turns raw texts into build numbers, links, patches and test groups. `Initialized`
 * gates nearly all of this, and stays false if the services are late or the defaults fail. A fetch
 * runs in the background, and callers learn of its end by polling `Fetching`. The test groups are
 * static and kept in the preferences, so that the next run can load them before any fetch.
 */
#include "content/remote/firebase_remote_config.h"

#include "content/remote/ab_group_utils.h"
#include "content/remote/remote_config_utils.h"
#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "foundation/utils/build_info.h"
#include "platform/backend/local_remote_values.h"
#include "platform/build_settings.h"
#include "platform/preferences.h"
#include "platform/reporting/crash_reports.h"
#include "sdks/services/crash_reporting.h"
#include "sdks/services/firebase_initializer.h"

namespace Code {
namespace {

// In seconds: 12 * 3600 = 43200.
constexpr int CacheExpiration = 12 * SecondsPerHour;
constexpr float CloudStartLimitSeconds = 5;

constexpr const char* StoredGroupsKey = "testNameArray";
constexpr const char* MinimumBuildKey = "minimum_supported_build_android";
constexpr const char* RecommendedBuildKey = "recommended_build_android";
constexpr const char* ApplicationUrlKey = "applicataion_url_android";

Static<Ref<Platform::RemoteValues>> RemoteConfig;
Static<List<TestInfo>> Groups;

// The values in force until a fetch brings others. Both "0" and the empty text count as unset for
// `ValidRemoteConfigData`, so these defaults switch on no tests and no patches.
Platform::RemoteValues::Values Defaults() {
    using Platform::BuildSettings::Get;
    return {
        {"minimum_supported_build_ios", "0"},
        {"recommended_build_ios", "0"},
        {MinimumBuildKey, "0"},
        {RecommendedBuildKey, "0"},
        {"max_ab_tests_count", "0"},
        {ApplicationUrlKey, "market://details?id=" + Get("applicationId")},
        {"applicataion_url_ios", Get("appStoreUrl")},
        {"eula_url", Get("termsOfUseUrl")},
        {"privacy_policy_url", Get("privacyPolicyUrl")},
        {"support_email", Get("supportEmail")},
        {"active", ""},
        {"testName", ""},
        {"testVariant", ""},
    };
}

// Every cause of a failure the service reports goes to the log; those that are not the device being offline also go
// to the crash reports' context.
void ReportFetchErrors(const Platform::RemoteValuesErrors& errors) {
    std::string report = "Failed to fetch remote config, errors:";
    for (const Platform::RemoteValuesErrors::Cause& cause : errors.Causes()) {
        report += "\n" + cause.FullText() + "\n" + cause.Message;
        // A cause without a service code is still logged below, but adds nothing to the crash
        // reports' context.
        if (cause.ServiceCode && *cause.ServiceCode != Platform::RemoteValuesErrors::NoConnection) {
            Platform::CrashReports::Log(Format("FirebaseError, code:{0}, m:{1}", *cause.ServiceCode, cause.Message));
        }
        Log::Exception(Error(cause.FullText()));
    }
    Log::Info(report);
}

}  // namespace

REGISTER_SERVICE(FirebaseRemoteConfig);

Promise<> FirebaseRemoteConfig::Initialize() {
    // Calls made while a start is under way share its promise; a call after it has ended starts
    // over.
    if (!_initPromise.IsPending()) _initPromise = RegisterDefaults();
    return _initPromise;
}

Promise<> FirebaseRemoteConfig::RegisterDefaults() {
    // Returning here resolves the promise with `Initialized` still false, so start-up goes on
    // without remote values.
    if (!co_await WaitForCloudServices()) co_return;
    try {
        *RemoteConfig = New<Platform::LocalRemoteValues>();
        co_await (*RemoteConfig)->SetDefaults(Defaults());
        // Set only once the defaults are in, so that whoever checks the flag finds a value for
        // every default key.
        Initialized = true;
    } catch (const std::exception&) {
        CrashReporting::LogAndReport(Error::Current());
    }
}

Promise<bool> FirebaseRemoteConfig::WaitForCloudServices() {
    // Unscaled time keeps the limit at 5 real seconds even when the game's time scale is changed.
    const float deadline = Time::UnscaledNow() + CloudStartLimitSeconds;
    while (!_firebaseInitializer.IsInitialized && Time::UnscaledNow() < deadline) co_await NextFrame();
    co_return _firebaseInitializer.IsInitialized;
}

// Does nothing before initialisation or while another fetch runs. `Fetching` then simply stays as
// it is, so a caller who polls it sees a request that was not taken up as one that is over.
void FirebaseRemoteConfig::FetchConfig(bool forceInstant) {
    if (Initialized && !Fetching) Fetch(forceInstant ? 0 : CacheExpiration);
}

Promise<> FirebaseRemoteConfig::Fetch(int cacheExpirationSeconds) {
    Fetching = true;
    try {
        co_await (*RemoteConfig)->Fetch(cacheExpirationSeconds);
        // Fetched values take effect only on activation; when the fetch throws, this is skipped
        // and the earlier values stay in force.
        co_await (*RemoteConfig)->Activate();
        Log::Info("[RemoteConfigController] Fetch completed");
    } catch (const Platform::RemoteValuesErrors& errors) {
        ReportFetchErrors(errors);
    } catch (const std::exception& exception) {
        Log::Info(Format("Failed to fetch remote config : {0}", exception.what()));
        Log::Exception(exception);
    }
    // Reached after success and after either handler, because `RemoteConfigWrapper` would wait on
    // a flag that stayed true.
    Fetching = false;
}

// Gives the empty text until the client exists. Being static, it can be handed to
// `RemoteConfigUtils` as a plain function.
std::string FirebaseRemoteConfig::GetRemoteConfigValue(const std::string& key) {
    return *RemoteConfig ? (*RemoteConfig)->GetValue(key) : "";
}

std::string FirebaseRemoteConfig::DeveloperSiteUrl() {
    return Platform::BuildSettings::Get("developerSiteUrl");
}

std::string FirebaseRemoteConfig::GetApplicationUrl() const {
    return Initialized ? GetRemoteConfigValue(ApplicationUrlKey) : DeveloperSiteUrl();
}

// A text that is no number becomes 0, a threshold that no build number from 0 up falls below, so
// it asks for no update.
BuildData FirebaseRemoteConfig::GetConfigBuildNumber() const {
    if (!Initialized) return {};
    return {.RecommendedBuild = ParseInt(GetRemoteConfigValue(RecommendedBuildKey)).value_or(0),
            .MinimumBuild = ParseInt(GetRemoteConfigValue(MinimumBuildKey)).value_or(0)};
}

BuildVersionStatus FirebaseRemoteConfig::GetBuildVersionStatus() const {
    if (!Initialized) return {};
    const BuildData builds = GetConfigBuildNumber();
    const int build = BuildInfo::GetBuildNumber();
    // The minimum is asked first, so that one published without a recommended build still holds.
    if (build < builds.MinimumBuild) return {VersionStatus::CriticalUpdate, builds};
    // With a minimum of 100 and a recommendation of 120, build 90 has already returned as
    // critical, 110 gets `SoftUpdate` and 120 gets `Actual`.
    return {build < builds.RecommendedBuild ? VersionStatus::SoftUpdate : VersionStatus::Actual, builds};
}

PatchSet FirebaseRemoteConfig::GetActiveMutations() const {
    PatchSet mutations;
    if (Initialized) RemoteConfigUtils::FillActiveMutations(mutations, &GetRemoteConfigValue);
    return mutations;
}

List<TestInfo>& FirebaseRemoteConfig::CurrentABGroups() {
    return *Groups;
}

void FirebaseRemoteConfig::LoadGroups() {
    // Cleared first, so that a run with nothing stored starts without groups.
    Groups->Clear();
    const std::string stored = Platform::Preferences::GetString(StoredGroupsKey);
    if (!stored.empty()) Guarded([&] { *Groups = FromJson<List<TestInfo>>(stored); });
}

// The order matters: `UpdateAbGroups` reads `Groups` back through `CurrentABGroups`, so the list
// has to be refilled before it. An empty list is stored as well, so that tests the player has left
// do not return in the next run.
void FirebaseRemoteConfig::ApplyABTests() {
    if (!Initialized) return;
    RemoteConfigUtils::FillTestsToBuffer(&GetRemoteConfigValue, *Groups);
    Platform::Preferences::SetString(StoredGroupsKey, ToJson(*Groups));
    AbGroupUtils::UpdateAbGroups();
}

}  // namespace Code

#pragma once

#include "content/remote/patch_set.h"
#include "content/remote/version_status.h"
#include "foundation/injection/service.h"
#include "foundation/utils/strings_utils.h"

namespace Code {

class FirebaseInitializer;

/// The client of the remote-configuration service: registers the defaults, fetches, and reads the values.
class FirebaseRemoteConfig : public Service {
public:
    /// The A/B tests that remote configuration has put the player in.
    static List<TestInfo>& CurrentABGroups();
    /// Takes them from the previous run.
    static void LoadGroups();

    static std::string GetRemoteConfigValue(const std::string& key);
    static bool ValidRemoteConfigData(const std::string& value) { return !value.empty() && value != "0"; }
    /// Where the store link leads while remote configuration has none to give.
    static std::string DeveloperSiteUrl();

    bool Initialized = false;
    bool Fetching = false;

    /// Always resolves; uninitialised when the cloud services do not come up in time.
    Promise<> Initialize();
    void FetchConfig(bool forceInstant);

    std::string GetApplicationUrl() const;
    BuildData GetConfigBuildNumber() const;
    BuildVersionStatus GetBuildVersionStatus() const;
    PatchSet GetActiveMutations() const;
    void ApplyABTests();

private:
    Promise<> RegisterDefaults();
    Promise<bool> WaitForCloudServices();
    Promise<> Fetch(int cacheExpirationSeconds);

    FirebaseInitializer& _firebaseInitializer = Inject();

    Promise<> _initPromise;
};

}  // namespace Code

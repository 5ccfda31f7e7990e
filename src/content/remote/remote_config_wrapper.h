#pragma once

#include "content/remote/patch_set.h"
#include "content/remote/version_status.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class FirebaseRemoteConfig;

/// Fetches remote configuration at start and on every return to the game, and puts its A/B groups and patches in force.
class RemoteConfigWrapper : public Service, public ITickable, public IPausable {
public:
    /// Configs were rewritten: whoever copied values out of them reads those again.
    static Event<>& OnMutated();
    /// True as initialisation starts; false, once, when the first fetch has been processed.
    static Event<bool>& OnInitializedAnalytics();
    /// True when a fetch is asked for; false when it has been processed.
    static Event<bool>& OnFetch();

    static bool MutatorEnabled();
    static void SetMutatorEnabled(bool enabled);

    bool FetchedAtLeastOnce = false;

    /// Resolves when the first fetch has been processed, whether it succeeded or not.
    Promise<> Initialize();
    void Fetch(bool forceInstant);

    BuildVersionStatus GetBuildVersionStatus() const;
    std::string GetApplicationUrl() const;

    /// Local patches, applied after the remote ones from the next fetch on.
    void SetDebugMutations(const std::string& json);
    void ClearDebugMutations() { _debugMutations.Clear(); }

    void Tick() override;
    void Pause() override {}
    void Unpause() override;

private:
    void ApplyABTests();
    void ApplyMutations();
    static void SerializeAndSaveMutations(const PatchSet& mutations);

    FirebaseRemoteConfig& _firebaseRemoteConfig = Inject();
    AssetProvider& _assetProvider = Inject();

    Promise<> _initPromise;
    bool _fetching = false;
    bool _initSent = false;
    PatchSet _currentMutations;
    PatchSet _debugMutations;
};

}  // namespace Code

/*
 * Drives the configuration through start-up and later refreshes. `Initialize` and `Unpause`
 * request a fetch, and `Tick` waits for the client to finish, applies tests and then patches,
 * raises the events and resolves the start-up promise. Patches are handed to the asset provider
 * only when the set has changed. Debug patches are added on top of the remote ones but are never
 * saved with them.
 */
#include "content/remote/remote_config_wrapper.h"

#include "content/assets/asset_provider.h"
#include "content/remote/firebase_remote_config.h"
#include "content/remote/mutation_utils.h"
#include "platform/preferences.h"

namespace Code {
namespace {

constexpr const char* DebugSetKey = "zelvo_debug_mutator_data";

Static<Event<>> Mutated;
Static<Event<bool>> InitializationChanged;
Static<Event<bool>> FetchChanged;
Static<bool> MutatorSwitch(true);

}  // namespace

REGISTER_SERVICE(RemoteConfigWrapper);

Event<>& RemoteConfigWrapper::OnMutated() {
    return *Mutated;
}

Event<bool>& RemoteConfigWrapper::OnInitializedAnalytics() {
    return *InitializationChanged;
}

Event<bool>& RemoteConfigWrapper::OnFetch() {
    return *FetchChanged;
}

bool RemoteConfigWrapper::MutatorEnabled() {
    return *MutatorSwitch;
}

void RemoteConfigWrapper::SetMutatorEnabled(bool enabled) {
    *MutatorSwitch = enabled;
}

Promise<> RemoteConfigWrapper::Initialize() {
    if (_initPromise) return _initPromise;
    SetDebugMutations(Platform::Preferences::GetString(DebugSetKey));
    // Made before the event and the client's start, so that a call to `Initialize` from either
    // gets this same promise.
    _initPromise = Promise<>::Pending();
    OnInitializedAnalytics().Raise(true);
    // Fetches even if the client could not start. `FetchConfig` then does nothing and the next
    // `Tick` ends the pass, so start-up is not held up.
    _firebaseRemoteConfig.Initialize().Then(this, [this] { Fetch(false); });
    return _initPromise;
}

void RemoteConfigWrapper::Unpause() {
    // A fetch during start-up would end at once, with nothing, and pass for the first one.
    if (_initSent) Fetch(false);
}

void RemoteConfigWrapper::Fetch(bool forceInstant) {
    if (_fetching) return;
    OnFetch().Raise(true);
    _firebaseRemoteConfig.FetchConfig(forceInstant);
    // Marks a pass for `Tick` to finish. It is separate from the client's `Fetching`, which covers
    // only the request itself.
    _fetching = true;
}

void RemoteConfigWrapper::Tick() {
    if (!_fetching || _firebaseRemoteConfig.Fetching) return;
    ApplyABTests();
    ApplyMutations();
    // Set after `ApplyMutations`, which knows the first pass by this flag still being false.
    if (_firebaseRemoteConfig.Initialized) FetchedAtLeastOnce = true;

    OnFetch().Raise(false);
    // `exchange` gives the old value, so the end of start-up is announced by the first pass alone.
    if (!std::exchange(_initSent, true)) OnInitializedAnalytics().Raise(false);
    _fetching = false;
    // The member is emptied as the promise is taken, so later refreshes find none and resolve
    // nothing.
    if (const Promise<> initialization = std::exchange(_initPromise, nullptr)) initialization.Resolve();
}

void RemoteConfigWrapper::ApplyABTests() {
    if (MutatorEnabled()) {
        _firebaseRemoteConfig.ApplyABTests();
    } else {
        Log::Info("[Mutator]Did not apply AB test params, mutator disabled in cheats");
    }
}

void RemoteConfigWrapper::ApplyMutations() {
    const PatchSet remote = _firebaseRemoteConfig.GetActiveMutations();
    // Stores the new remote set and keeps the previous one, debug patches included, for the
    // comparison.
    PatchSet oldMutations = std::exchange(_currentMutations, remote);
    // Until the server has answered, the set kept from the last run is in force: its first answer is weighed against
    // that, so that a set it emptied while the game was closed is undone rather than kept on for good.
    if (!FetchedAtLeastOnce && _firebaseRemoteConfig.Initialized) oldMutations = _assetProvider.MutationsInForce();
    // Appended last, so that debug patches override remote ones for the same config.
    MutationUtils::AppendDictToDict(_currentMutations, _debugMutations);
    if (!MutationUtils::CheckNeedMutate(oldMutations, _currentMutations)) return;

    if (MutatorEnabled()) {
        // Saves `remote` rather than `_currentMutations`, which keeps debug patches out of the
        // next run's stored set.
        SerializeAndSaveMutations(remote);
    } else {
        // The empty set still goes to `Mutate` below, in place of the patches that were refused.
        _currentMutations.Clear();
        Log::Info("[Mutator] Did not apply mutations, mutator disabled in cheats");
    }
    _assetProvider.Mutate(_currentMutations);
    OnMutated().Raise();
}

void RemoteConfigWrapper::SerializeAndSaveMutations(const PatchSet& mutations) {
    if (mutations.IsEmpty()) {
        // Removing the key keeps a set that the server has emptied from being loaded in the next
        // run.
        Platform::Preferences::DeleteKey(MutationUtils::StoredSetKey);
    } else {
        Platform::Preferences::SetString(MutationUtils::StoredSetKey, ToJson(mutations));
    }
}

void RemoteConfigWrapper::SetDebugMutations(const std::string& json) {
    ClearDebugMutations();
    if (json.empty()) return;
    try {
        MutationUtils::ParseMutationArray(json, _debugMutations);
    } catch (const JsonError& error) {
        // Patches added before the error are dropped, so a faulty text leaves none.
        ClearDebugMutations();
        Log::Exception(error);
    }
}

BuildVersionStatus RemoteConfigWrapper::GetBuildVersionStatus() const {
    // Until a pass has ended with the client initialised, callers get the default status.
    return FetchedAtLeastOnce ? _firebaseRemoteConfig.GetBuildVersionStatus() : BuildVersionStatus();
}

std::string RemoteConfigWrapper::GetApplicationUrl() const {
    const std::string url = FetchedAtLeastOnce ? _firebaseRemoteConfig.GetApplicationUrl() : "";
    // Covers both the time before the first fetch and a remote value that is empty.
    return url.empty() ? FirebaseRemoteConfig::DeveloperSiteUrl() : url;
}

}  // namespace Code

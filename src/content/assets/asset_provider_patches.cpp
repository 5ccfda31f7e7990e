#include "content/assets/asset_provider.h"
#include "content/remote/mutation_utils.h"
#include "content/remote/remote_config_wrapper.h"
#include "platform/preferences.h"

namespace Code {

void AssetProvider::LoadLastMutations() {
    const std::string stored = Platform::Preferences::GetString(MutationUtils::StoredSetKey);
    if (!RemoteConfigWrapper::MutatorEnabled() || stored.empty()) return;
    try {
        Mutate(FromJson<PatchSet>(stored));
    } catch (const std::exception& exception) {
        Platform::Preferences::DeleteKey(MutationUtils::StoredSetKey);
        Log::Exception(exception);
    }
}

void AssetProvider::Mutate(const PatchSet& mutatedData) {
    Log::Info("[Mutator] Mutate called on assets");
    _mutatedData = mutatedData;

    for (const auto& [key, snapshot] : std::exchange(_defaultData, {})) {
        if (const auto fields = FindLoadedFields(key)) MutationUtils::PopulateList(snapshot, *fields);
    }
    for (const auto& [key, patches] : _mutatedData) {
        const auto fields = FindLoadedFields(key);
        if (!fields) continue;
        _defaultData.Set(key, {MutationUtils::Snapshot(*fields)});
        MutationUtils::PopulateList(patches, *fields);
    }
}

/// What the record held is kept first, as Mutate keeps it for the records loaded before the patches came, so that
/// the next set of patches starts from the record as shipped. A record whose load was done before the patches came
/// but handed over after was already kept and patched by Mutate: what it was kept as stands.
void AssetProvider::CheckMutation(const std::string& key, const IHandleData& handle) {
    const List<std::string> patches = _mutatedData.GetOr(key);
    if (patches.IsEmpty()) return;
    const auto fields = handle.ResultFields();
    if (!fields) return;
    if (!_defaultData.ContainsKey(key)) _defaultData.Set(key, {MutationUtils::Snapshot(*fields)});
    MutationUtils::PopulateList(patches, *fields);
}

void AssetProvider::ChangeAsShipped(const std::string& key, const std::function<void()>& change) {
    const auto fields = FindLoadedFields(key);
    const List<std::string>* shipped = _defaultData.Find(key);
    if (!fields || !shipped) return change();
    MutationUtils::PopulateList(*shipped, *fields);
    try {
        change();
    } catch (...) {
        // A change that fails leaves the config patched as it was.
        MutationUtils::PopulateList(_mutatedData.GetOr(key), *fields);
        throw;
    }
    _defaultData.Set(key, {MutationUtils::Snapshot(*fields)});
    MutationUtils::PopulateList(_mutatedData.GetOr(key), *fields);
}

std::optional<RecordFields> AssetProvider::FindLoadedFields(const std::string& key) const {
    return GetAssetState(key) == AssetState::Loaded ? _handles.At(key)->ResultFields() : std::nullopt;
}

}  // namespace Code

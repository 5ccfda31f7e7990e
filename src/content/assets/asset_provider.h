#pragma once

#include <functional>

#include "content/assets/bundle_handle_data.h"
#include "content/assets/load_list_item.h"
#include "content/remote/patch_set.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/injection/service.h"

namespace Code {

class PreferredCDNChecker;

enum class AssetState { Unloaded, Loading, Loaded, LoadFailed };

enum class AssetSystemInitStateType {
    CheckingInternet,
    InitAssetSystem,
    CheckCatalogs,
    UpdateCatalogs,
    SetRemoteKeys,
    SetLevelKeys,
    Initialized
};

/// The game's one gateway to its assets. It loads each key once, keeps what it loaded (levels until nothing holds
/// them), patches configs before anyone
/// sees them, and keeps loads and bundle downloads out of each other's way.
class AssetProvider : public Service, public ITickable {
public:
    Event<Ref<BundleHandleData>> OnBundleLoadStart;
    Event<Ref<BundleHandleData>, std::string> OnBundleLoadStartFail;
    Event<Ref<BundleHandleData>> OnBundleLoadSuccess;
    Event<Ref<BundleHandleData>> OnBundleLoadError;

    /// Reads and updates the catalogue. Rejects only when there is no catalogue to be had.
    Promise<> Initialize();
    void Tick() override;

    bool HasKey(const std::string& key) const;
    bool IsRemoteAsset(const std::string& address) const { return _remoteKeys.Contains(address); }
    bool IsRemoteAssetLoaded(const std::string& address) const { return _cachedAssets.Contains(address); }
    bool IsAssetAvailableOffline(const std::string& address) const;
    bool CanLoadAsset(const std::string& address) const;

    /// A record arrives as a `Ref<T>`. An unknown key is reported, and gives nothing.
    template <class T>
    Promise<Loaded<T>> Load(std::string key) {
        return ResultOf<HandleData<T>>(LoadAsset(std::move(key), KindOf<HandleData<T>>()));
    }
    template <class T>
    Promise<List<Loaded<T>>> LoadByLabel(std::string label) {
        return ResultOf<ListHandleData<T>>(LoadGroup(std::move(label), KindOf<ListHandleData<T>>()));
    }
    template <class T>
    Promise<Ref<T>> LoadSingleConfig() {
        return Load<T>(NameOf<T>());
    }
    template <class T>
    Promise<Ref<T>> LoadSingleConfigAndLog() {
        return LoadSingleConfig<T>();
    }
    /// Both reject for an unknown key.
    template <class T>
    Promise<Template<T>> LoadTemplate() {
        return LoadTemplateWithName<T>(NameOf<T>());
    }
    template <class T>
    Promise<Template<T>> LoadTemplateWithName(const std::string& key) {
        return LoadTemplateObject(key).Then(nullptr, [key] { return Template<T>(key); });
    }
    Promise<Sprite> LoadSprite(const Sprite& spriteRef);
    Promise<> LoadScene(std::string key);

    /// Throws unless the key was loaded as a `T`.
    template <class T>
    Loaded<T> GetFromMemory(const std::string& key) const {
        return dynamic_cast<const HandleData<T>&>(*_handles.At(key)).Result();
    }
    /// Empty unless the key was loaded as a `T`.
    template <class T>
    Loaded<T> TryGetFromMemory(const std::string& key) const {
        const auto* data = dynamic_cast<const HandleData<T>*>(_handles.GetOr(key).Get());
        return data ? data->Result() : Loaded<T>{};
    }
    AssetState GetAssetState(const std::string& key) const;
    bool IsWaitingForDownload(const std::string& key) const { return _deferredLoads.Contains(key); }

    /// Resolves once the download has started; the handle's own promise tells when it ends.
    Promise<Ref<BundleHandleData>> LoadRemoteBundle(const std::string& bundleId);
    void AddMustBeDownloading(const std::string& bundle) { _mustDownloadAssets.Add(bundle); }
    /// Downloads in the background, at most once a run.
    void EnqueueBundleLoad(const std::string& bundleId);
    Promise<> SendBundleLoadStartFail(std::string bundleId, std::string reason);

    /// The bytes still to download.
    Promise<int64_t> GetBundlesDownloadSize(const std::string& key);
    Promise<int64_t> GetBundlesDownloadSize(const List<std::string>& keys);
    Ref<OperationOf<int64_t>> GetDownloadSize(const std::string& key);
    /// Gives the items back with `Downloaded` filled in.
    Promise<List<LoadListItem>> GetBundlesDownloadState(List<LoadListItem> items);
    /// True when the updatable configs need no download.
    Promise<bool> GetConfigsDownloadState();
    /// The keys of the assets that any of these keys, labels or bundles stands for.
    Promise<List<std::string>> GetLocations(const List<std::string>& keys);

    /// Lets go of every level that nothing outside the provider holds any more, so that the levels a career has
    /// played do not pile up. A later load reads such a level again, with the patches then in force.
    void ReleaseUnusedLevels();
    /// The same for these levels alone; keys that are not levels, or not loaded, are passed over.
    void ReleaseUnusedLevels(const List<std::string>& keys);
    int LoadedLevelCount() const;

    /// Undoes the patches in force and applies these, now to the loaded configs and later to the others.
    void Mutate(const PatchSet& mutatedData);
    /// The patches of the last `Mutate`: from the start, those kept from the last run.
    const PatchSet& MutationsInForce() const { return _mutatedData; }
    /// Changes a loaded config underneath the patches in force, as if it had shipped so: a later set of patches, or
    /// none, starts from it with the change. For what a config gets after its load, from outside its asset.
    void ChangeAsShipped(const std::string& key, const std::function<void()>& change);

    static std::string GetCdnToUse();
    static void OnWebRequestOverride(AssetWebRequest& request);
    void ReportCdnFailure(const Error& error);
    /// Logs and crash-reports anything but an ordinary network failure.
    static void SendExceptionIfNeeded(const Error& error);

private:
    using Gates = Dictionary<std::string, Promise<>>;

    struct HandleKind {
        const std::type_info* Type;
        Ref<IHandleData> (*Start)(const std::string& key);
    };

    struct ProgressHandle {
        std::string Key;
        Ref<IHandleData> Handle;
    };

    template <class Data>
    static HandleKind KindOf() {
        return {&typeid(Data), [](const std::string& key) -> Ref<IHandleData> { return New<Data>(key); }};
    }
    template <class Data>
    static auto ResultOf(const Promise<Ref<IHandleData>>& load) {
        using Result = std::decay_t<decltype(std::declval<Data>().Result())>;
        return load.Then(nullptr, [](const Ref<IHandleData>& handle) {
            return handle ? static_cast<const Data&>(*handle).Result() : Result();
        });
    }

    Promise<> ReadCatalog();
    Promise<> UpdateCatalogs();
    Promise<HashSet<std::string>> KeysWithLabel(std::string label);

    Promise<Ref<IHandleData>> LoadAsset(std::string key, HandleKind kind);
    Promise<Ref<IHandleData>> LoadGroup(std::string label, HandleKind kind);
    Promise<> LoadTemplateObject(std::string key);
    Promise<Ref<IHandleData>> Acquire(std::string key, HandleKind kind);
    Ref<IHandleData> FindHandle(const std::string& key, HandleKind kind) const;
    void AddHandle(const std::string& key, const Ref<IHandleData>& handle);
    void TrackLoad(const std::string& key, const Promise<>& load);
    static void ReleaseGate(Gates& gates, const Promise<>& gate);
    void TickProgressHandles();
    void ProcessSuccess(const ProgressHandle& progress);
    void ProcessFailure(const ProgressHandle& progress);

    Promise<Ref<BundleHandleData>> LoadBundleInternal(std::string bundleId);
    Ref<BundleHandleData> StartBundleDownload(const std::string& bundleId, const List<std::string>& locations,
                                              const Promise<>& gate);
    void FillBundleWithAnalyticsData(const std::string& bundleId, BundleHandleData& bundle,
                                     const List<std::string>& locations) const;
    void TickLoadQueue();
    Promise<> DownloadAssets(List<std::string> assets);

    void LoadLastMutations();
    void CheckMutation(const std::string& key, const IHandleData& handle);
    std::optional<RecordFields> FindLoadedFields(const std::string& key) const;

    PreferredCDNChecker& _preferredCdnChecker = Inject();

    AssetSystemInitStateType _currentState = AssetSystemInitStateType::CheckingInternet;
    HashSet<std::string> _keys;
    HashSet<std::string> _remoteKeys;
    HashSet<std::string> _levelKeys;
    HashSet<std::string> _cachedAssets;

    Dictionary<std::string, Ref<IHandleData>> _handles;
    List<ProgressHandle> _progressHandles;
    Gates _loadGates;
    Gates _downloadGates;
    HashSet<std::string> _deferredLoads;

    Dictionary<std::string, Promise<Ref<BundleHandleData>>> _pendingBundleLoads;
    HashSet<std::string> _mustDownloadAssets;
    HashSet<std::string> _requestedLoads;
    List<std::string> _loadQueue;
    bool _loadingFromQueue = false;
    /// The queue's wait for the connection has been reported.
    bool _queueWaitReported = false;

    PatchSet _mutatedData;
    /// What each patched config held before the patches in force.
    PatchSet _defaultData;
};

}  // namespace Code

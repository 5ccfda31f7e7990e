/*
 * Downloads remote bundles by two routes and records in _cachedAssets the keys whose data has
 * arrived. LoadRemoteBundle makes a tracked handle for one bundle and holds back new loads of its
 * keys, through gates in _downloadGates, until the download ends. EnqueueBundleLoad and
 * TickLoadQueue instead gather ids into background batches without a handle, and _loadingFromQueue
 * keeps a second batch from starting during the first. The size queries at the end treat zero
 * bytes left to fetch as already downloaded.
 */
#include "content/assets/asset_provider.h"
#include "content/assets/asset_provider_utils.h"
#include "foundation/network/connection_check_util.h"

namespace Code {
namespace {

constexpr const char* UpdatedConfigsLabel = "RemoteAssetsUpdated";

// Download handles share _handles with ordinary asset handles, so the prefix keeps them apart:
// "remote_secret_0" is stored as "__bundle_download__:remote_secret_0", and the plain id stays
// free for a load of that key.
std::string BundleHandleKey(const std::string& bundleId) {
    return "__bundle_download__:" + bundleId;
}

}  // namespace

// The promise resolves once the download has started, not when it ends; wait on the handle's own
// Promise for that. A failed download leaves _handles in ProcessFailure, so a later call starts a
// new one.
Promise<Ref<BundleHandleData>> AssetProvider::LoadRemoteBundle(const std::string& bundleId) {
    if (const Ref<IHandleData> started = _handles.GetOr(BundleHandleKey(bundleId))) {
        return Promise<Ref<BundleHandleData>>::Resolved(started.As<BundleHandleData>());
    }
    // The handle does not exist while LoadBundleInternal is still waiting, so callers in that gap
    // share this pending promise instead of starting a second download.
    Promise<Ref<BundleHandleData>>& start = _pendingBundleLoads[bundleId];
    if (!start.IsPending()) start = LoadBundleInternal(bundleId);
    return start;
}

Promise<Ref<BundleHandleData>> AssetProvider::LoadBundleInternal(std::string bundleId) {
    const List<std::string> locations = co_await GetLocations({bundleId});
    List<std::string> keys{bundleId};
    keys.AddRange(locations);

    // One gate serves the bundle id and all its locations. It must be set before the wait below,
    // or a new load of one of these keys could start while the running ones finish.
    const auto gate = Promise<>::Pending();
    List<Promise<>> runningLoads;
    for (const std::string& key : keys) {
        _downloadGates.Set(key, gate);
        // These gates resolve even when the load behind them fails, so a failed asset load does
        // not stop the bundle download.
        if (const Promise<> load = _loadGates.GetOr(key)) runningLoads.Add(load);
    }
    co_await Promises::All(runningLoads);
    co_return StartBundleDownload(bundleId, locations, gate);
}

Ref<BundleHandleData> AssetProvider::StartBundleDownload(const std::string& bundleId,
                                                         const List<std::string>& locations, const Promise<>& gate) {
    const auto bundle = New<BundleHandleData>(AssetSystem::DownloadDependencies({bundleId}));
    bundle->Step = BundleDownloadErrorStep::while_loading;
    FillBundleWithAnalyticsData(bundleId, *bundle, locations);
    AddHandle(BundleHandleKey(bundleId), bundle);

    const auto markCached = [this, bundleId, locations] {
        _cachedAssets.Add(bundleId);
        _cachedAssets.AddRange(locations);
    };
    // The empty Catch ends a failure here, so the last step opens the gate after success and
    // failure alike. Without it, loads waiting in Acquire would hang after a failed download. Keys
    // are marked cached on success only.
    bundle->Promise.Then(this, markCached).Catch(this, [](const Error&) {}).Then(this, [this, gate] {
        ReleaseGate(_downloadGates, gate);
    });
    // Raised after the handle is stored, so a listener that asks for the same bundle gets this
    // handle back.
    OnBundleLoadStart.Raise(bundle);
    return bundle;
}

void AssetProvider::FillBundleWithAnalyticsData(const std::string& bundleId, BundleHandleData& bundle,
                                                const List<std::string>& locations) const {
    bundle.BundleId = bundleId;
    bundle.BundleType = AssetProviderUtils::GetBundleTypeFromBundleId(bundleId);
    bundle.MustDownload = _mustDownloadAssets.Contains(bundleId);
    bundle.LevelLocations = locations.Where([this](const std::string& key) { return _levelKeys.Contains(key); });
}

Promise<> AssetProvider::SendBundleLoadStartFail(std::string bundleId, std::string reason) {
    const List<std::string> locations = co_await GetLocations({bundleId});
    // This handle has no operation and serves only to carry data to the listeners. It is not put
    // in _handles, so it cannot be mistaken for a started download.
    const auto bundle = New<BundleHandleData>();
    FillBundleWithAnalyticsData(bundleId, *bundle, locations);
    OnBundleLoadStartFail.Raise(bundle, reason);
}

void AssetProvider::EnqueueBundleLoad(const std::string& bundleId) {
    // An offline request is dropped before it is recorded, so the same id can be asked for again
    // later. Once recorded in _requestedLoads, an id is not queued twice.
    if (!ConnectionCheckUtil::LastCheckHadInternet()) return;
    if (_requestedLoads.Add(bundleId) && HasKey(bundleId)) _loadQueue.Add(bundleId);
}

void AssetProvider::TickLoadQueue() {
    if (_loadingFromQueue || _loadQueue.IsEmpty()) return;
    if (ConnectionCheckUtil::LastCheckHadInternet()) {
        _queueWaitReported = false;
        // The queue is emptied before the download begins, so ids added meanwhile form the next
        // batch.
        DownloadAssets(std::exchange(_loadQueue, {}));
    } else if (!std::exchange(_queueWaitReported, true)) {
        // Nothing is tried while the queue waits for the connection: one report stands for the whole wait.
        SendBundleLoadStartFail(_loadQueue.First(), "no_internet");
    }
}

Promise<> AssetProvider::DownloadAssets(List<std::string> assets) {
    _loadingFromQueue = true;
    try {
        const List<std::string> locations = co_await GetLocations(assets);
        co_await AssetSystem::DownloadDependencies(locations)->Completed();
        _cachedAssets.AddRange(locations);
    } catch (const std::exception&) {
        ReportCdnFailure(Error::Current());
        SendExceptionIfNeeded(Error::Current());
    }
    // Reached after a caught failure too; otherwise one failed batch would block the queue for
    // good.
    _loadingFromQueue = false;
}

Ref<OperationOf<int64_t>> AssetProvider::GetDownloadSize(const std::string& key) {
    return AssetSystem::GetDownloadSize({key});
}

Promise<int64_t> AssetProvider::GetBundlesDownloadSize(const std::string& key) {
    return GetBundlesDownloadSize(List<std::string>{key});
}

Promise<int64_t> AssetProvider::GetBundlesDownloadSize(const List<std::string>& keys) {
    const auto query = AssetSystem::GetDownloadSize(keys);
    // The lambda holds query so that the operation is still there when its Result is read.
    return query->Completed().Then(nullptr, [query] { return query->Result; });
}

// False only when the size query reports bytes to fetch. A missing label or a failed query counts
// as up to date.
Promise<bool> AssetProvider::GetConfigsDownloadState() {
    if (!HasKey(UpdatedConfigsLabel)) co_return true;
    try {
        co_return co_await GetBundlesDownloadSize(UpdatedConfigsLabel) == 0;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        co_return true;
    }
}

Promise<List<LoadListItem>> AssetProvider::GetBundlesDownloadState(List<LoadListItem> items) {
    Dictionary<std::string, Promise<int64_t>> sizes;
    for (const LoadListItem& item : items) {
        // Items that share a bundle share one size query.
        if (!sizes.ContainsKey(item.BundleId)) sizes.Set(item.BundleId, GetBundlesDownloadSize(item.BundleId));
    }
    co_await Promises::Collect(sizes.Values());

    const auto isDownloaded = [&](const std::string& bundleId) { return sizes.At(bundleId).Result() == 0; };
    const List<std::string> downloaded = sizes.Keys().Where(isDownloaded);
    if (!downloaded.IsEmpty()) _cachedAssets.AddRange(co_await GetLocations(downloaded));
    _cachedAssets.AddRange(downloaded);
    // Marking these as requested makes EnqueueBundleLoad pass over bundles that are already on the
    // device.
    _requestedLoads.AddRange(downloaded);
    for (LoadListItem& item : items) item.Downloaded = isDownloaded(item.BundleId);
    co_return items;
}

}  // namespace Code

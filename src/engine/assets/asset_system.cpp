/*
 * Turns keys into assets of the catalogue, finds which of their bundles the cache lacks, downloads
 * those and hands the assets' keys to a reader. The public calls that return an operation create
 * it and pass its work to `Run`, which finishes it with whatever error the work threw. Loads and
 * plain downloads go through `DownloadMissing`, where `DownloadsByFile` lets operations that need
 * the same bundle wait for one download. Queries go through `Start`, which puts the value in the
 * operation's result before `Run` finishes it.
 */
#include "engine/assets/asset_system.h"

#include "engine/assets/bundle_cache.h"
#include "engine/assets/catalog.h"
#include "engine/assets/checksum.h"
#include "engine/assets/content_server.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace Engine::AssetSystem {
namespace {

using Keys = List<std::string>;

constexpr const char* CatalogId = "catalog";

/// One download of a bundle, shared by all operations that wait for it.
struct BundleDownload {
    Promise<> Done;
    std::shared_ptr<Platform::HttpProgress> Progress;
    std::int64_t Size = 0;

    // Capped at the catalogue's size, so a longer reply cannot push the share past one: 1200 bytes
    // received for a bundle of 1000 count as 1000. Once the promise is settled the bundle counts
    // whole.
    std::int64_t ReceivedBytes() const { return Done.IsPending() ? std::min(Progress->ReceivedBytes, Size) : Size; }
};

Static<Dictionary<std::string, BundleDownload>> DownloadsByFile;
Static<Function<std::int64_t(const Keys&)>> DownloadSizeOverride;
Static<bool> CompletesWithinTheCall(false);

Promise<> Run(Ref<Operation> operation, Function<Promise<>()> work) {
    // Waiting before the work lets the caller receive the operation before it can finish. With the
    // flag set, it may already be finished when the caller gets it.
    if (!*CompletesWithinTheCall) co_await NextFrame();
    Error failure;
    try {
        co_await work();
    } catch (const std::exception&) {
        failure = Error::Current();
    }
    // Reached after success and failure alike. It stands outside the `try`, so nothing thrown from
    // here is taken for a failure of the work.
    operation->Finish(failure);
}

template <class T>
Ref<OperationOf<T>> Start(const Function<Promise<T>()>& work) {
    const auto operation = New<OperationOf<T>>();
    // `work` is called inside the `try` of `Run`, so an exception from the call itself fails the
    // operation too.
    Run(operation, [=] { return work().Then(nullptr, [=](const T& result) { operation->Result = result; }); });
    return operation;
}

template <class Compute>
auto StartComputing(const Compute& compute) {
    using T = decltype(compute());
    // `compute` runs when `Run` gets to the work, so the answer describes the state of that
    // moment, not of the call.
    return Start<T>([compute] { return Promise<T>::Resolved(compute()); });
}

// A name that is both an asset's own key and a label stands for that asset alone. Unknown names
// add nothing.
Keys PrimaryKeys(const Keys& keys) {
    const auto isPrimary = [](const std::string& key) {
        return AssetFiles::Has(key) || Templates::Contains(key) || Scenes::Contains(key);
    };
    // One label, as the start asks for the remote assets and the levels, names each of its thousands of keys once.
    if (keys.Count() == 1 && !isPrimary(keys[0])) return AssetFiles::KeysWithLabel(keys[0]);
    // The set drops repeats: for the keys "a" and a label carried by "a" and "b", the result holds
    // "a" and "b" once each.
    HashSet<std::string> found;
    for (const std::string& key : keys) {
        if (isPrimary(key)) {
            found.Add(key);
        } else {
            found.AddRange(AssetFiles::KeysWithLabel(key));
        }
    }
    return found.ToList();
}

List<CatalogBundle> MissingBundles(const Keys& keys) {
    const Catalog& catalog = AssetFiles::Contents();
    // Assets that share a bundle add its id once, so its size is counted once. Templates, scenes
    // and packaged files have no bundle and add none.
    HashSet<std::string> ids;
    for (const std::string& key : PrimaryKeys(keys)) {
        if (const CatalogEntry* entry = catalog.Assets.Find(key); entry && !entry->Bundle.empty())
            ids.Add(entry->Bundle);
    }
    return ids.ToList()
        .Select([&](const std::string& id) { return catalog.Bundles.At(id); })
        .Where([](const CatalogBundle& bundle) { return !BundleCache::Contains(bundle); });
}

// The bundle is taken by value because the coroutine outlives the list element that
// `StartDownload` was given.
Promise<> FetchBundle(CatalogBundle bundle, std::shared_ptr<Platform::HttpProgress> progress) {
    const auto [url, bytes] = co_await ContentServer::Fetch(bundle.File, progress);
    // Checked before it is stored, so bytes that do not match the catalogue are not put in the
    // cache.
    if (!BundleCache::Matches(bundle, bytes)) throw RemoteProviderError("The download of " + url + " is damaged", url);
    BundleCache::Store(bundle, bytes);
}

BundleDownload StartDownload(const CatalogBundle& bundle) {
    BundleDownload& download = (*DownloadsByFile)[bundle.File];
    // A new entry must count as not pending, as must a settled one. A bundle that failed, or was
    // dropped from the cache since, is therefore fetched again, while one under way is joined.
    if (!download.Done.IsPending()) {
        const auto progress = std::make_shared<Platform::HttpProgress>();
        download = {FetchBundle(bundle, progress), progress, bundle.Size};
    }
    return download;
}

float ShareReceived(const List<BundleDownload>& downloads) {
    double received = 0;
    // Starting at one avoids dividing by zero when nothing is missing. A single bundle of 999
    // bytes, wholly received, gives 999 / 1000 = 0.999.
    double total = 1;
    for (const BundleDownload& download : downloads) {
        received += static_cast<double>(download.ReceivedBytes());
        total += static_cast<double>(download.Size);
    }
    return static_cast<float>(received / total);
}

Promise<> DownloadMissing(Ref<Operation> operation, Keys keys) {
    const List<BundleDownload> downloads = MissingBundles(keys).Select(StartDownload);
    const Promise<> all = Promises::All(downloads.Select([](const BundleDownload& one) { return one.Done; }));
    // The failure is taken up below, a frame after it happens.
    all.Catch(nullptr, [](const Error&) {});
    while (all.IsPending()) {
        operation->PercentComplete = ShareReceived(downloads);
        co_await NextFrame();
    }
    // Already settled here. Awaiting it throws the failure of a download on to `Run`, and keeps
    // `Load` from calling `read`.
    co_await all;
}

Promise<> Load(Ref<Operation> operation, std::string key, Action<const Keys&> read) {
    const Keys keys = PrimaryKeys({key});
    // Only loads refuse a key that stands for nothing; `DownloadDependencies` simply finds no
    // bundles for it.
    if (keys.IsEmpty()) throw std::runtime_error("There is no asset \"" + key + "\"");
    co_await DownloadMissing(operation, keys);
    read(keys);
}

Promise<Keys> FindNewerCatalogs() {
    const ContentServer::Download version = co_await ContentServer::Fetch("catalog.hash");
    co_return version.Bytes == AssetFiles::CatalogVersion() ? Keys() : Keys{CatalogId};
}

Promise<Keys> FetchCatalog() {
    const ContentServer::Download version = co_await ContentServer::Fetch("catalog.hash");
    const auto [url, text] = co_await ContentServer::Fetch("catalog.json");
    // The hash file must hold the bare checksum, as even a trailing newline would make the two
    // differ. A mismatch leaves the current catalogue untouched.
    if (Checksum(text) != version.Bytes) throw RemoteProviderError("The download of " + url + " is damaged", url);
    AssetFiles::UpdateCatalog(text);
    co_return AssetFiles::Contents().AllKeys();
}

}  // namespace

void CompleteWithinTheCall(bool value) {
    *CompletesWithinTheCall = value;
}

Ref<OperationOf<Keys>> Initialize() {
    return StartComputing([] {
        Keys keys = AssetFiles::Contents().AllKeys();
        keys.AddRange(Templates::Keys());
        keys.AddRange(Scenes::Keys());
        return keys;
    });
}

Ref<OperationOf<Keys>> CheckForCatalogUpdates() {
    return Start<Keys>([] { return FindNewerCatalogs(); });
}

Ref<OperationOf<Keys>> UpdateCatalogs(const Keys& catalogIds) {
    return Start<Keys>(
        [=] { return catalogIds.Contains(CatalogId) ? FetchCatalog() : Promise<Keys>::Resolved(Keys()); });
}

Ref<OperationOf<List<ResourceLocation>>> LoadResourceLocations(const Keys& keys) {
    return StartComputing([keys] { return PrimaryKeys(keys).Select([](auto& key) { return ResourceLocation{key}; }); });
}

void SetDownloadSizeOverride(Function<std::int64_t(const Keys&)> size) {
    *DownloadSizeOverride = std::move(size);
}

Ref<OperationOf<std::int64_t>> GetDownloadSize(const Keys& keys) {
    return StartComputing([keys] {
        if (*DownloadSizeOverride) return (*DownloadSizeOverride)(keys);
        std::int64_t size = 0;
        for (const CatalogBundle& bundle : MissingBundles(keys)) size += bundle.Size;
        return size;
    });
}

Ref<Operation> DownloadDependencies(const Keys& keys) {
    const auto operation = New<Operation>();
    Run(operation, [=] { return DownloadMissing(operation, keys); });
    return operation;
}

Ref<Operation> LoadScene(const std::string& key) {
    const auto operation = New<Operation>();
    // The scene is loaded by the key as asked. The resolved keys serve only to find its bundles
    // and to refuse an unknown key.
    StartLoad(operation, key, [key](const Keys&) { Scenes::Load(key); });
    return operation;
}

void StartLoad(const Ref<Operation>& operation, const std::string& key, const Action<const Keys&>& read) {
    Run(operation, [=] { return Load(operation, key, read); });
}

}  // namespace Engine::AssetSystem

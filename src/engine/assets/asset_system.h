#pragma once

#include <stdexcept>
#include <string>

#include "engine/assets/operation.h"
#include "engine/assets/parse_ahead.h"

namespace Engine {

/// One asset of the catalogue.
struct ResourceLocation {
    std::string PrimaryKey;
};

/// A request that the asset system is about to send to the content server.
struct AssetWebRequest {
    std::string Url;
};

/// A catalogue or a bundle could not be fetched, or was not what the catalogue promised.
class RemoteProviderError : public std::runtime_error {
public:
    RemoteProviderError(const std::string& message, std::string url) : runtime_error(message), Url(std::move(url)) {}

    std::string Url;
};

/// Loads what the catalogue lists, and downloads the bundles that do not come with the game.
/// A key is an asset's own, a label, or the id of a bundle, which labels the assets in it.
/// Every operation completes in a later frame, in the order of asking unless it waits for a download.
namespace AssetSystem {

/// The game in a window reads its own files at once, so an operation that needs no download completes within the
/// call that starts it. Left off, as under the driver, each completes a frame later, as the scripts expect.
void CompleteWithinTheCall(bool value);

/// Gives every key: those of the catalogue, and the registered templates and scenes.
Ref<OperationOf<List<std::string>>> Initialize();
/// Gives the ids of the catalogues that the content server has a newer version of.
Ref<OperationOf<List<std::string>>> CheckForCatalogUpdates();
/// Gives the keys of the updated catalogues.
Ref<OperationOf<List<std::string>>> UpdateCatalogs(const List<std::string>& catalogIds);
/// Sees, and may redirect, every request before it is sent. One that is left without a server, or sent to
/// `LocalServer`, is answered from the game's own folder.
void SetWebRequestOverride(Action<AssetWebRequest&> rewrite);
inline constexpr std::string_view LocalServer = "http://content.plimsor.invalid";

/// The assets that any of the keys stands for. Unknown keys stand for none.
Ref<OperationOf<List<ResourceLocation>>> LoadResourceLocations(const List<std::string>& keys);
/// The bytes still to download before those assets can be loaded.
Ref<OperationOf<std::int64_t>> GetDownloadSize(const List<std::string>& keys);
/// Answers the size queries instead of the catalogue, until the next shutdown; one that throws makes its query fail.
void SetDownloadSizeOverride(Function<std::int64_t(const List<std::string>&)> size);
Ref<Operation> DownloadDependencies(const List<std::string>& keys);

/// Replaces the loaded scene.
Ref<Operation> LoadScene(const std::string& key);

/// Downloads what the key stands for, hands the assets' own keys to `read`, and finishes the operation.
void StartLoad(const Ref<Operation>& operation, const std::string& key, const Action<const List<std::string>&>& read);

/// Loads one asset, downloading its bundle first if need be. `asset_reader.h` says what `T` can be.
template <class T>
Ref<OperationOf<Loaded<T>>> LoadAsset(const std::string& key) {
    auto operation = New<OperationOf<Loaded<T>>>();
    StartLoad(operation, key,
              [operation](const List<std::string>& keys) { operation->Result = ReadAsset<T>(keys[0]); });
    return operation;
}

/// Loads every asset of a label, in order of key.
template <class T>
Ref<OperationOf<List<Loaded<T>>>> LoadAssets(const std::string& label) {
    auto operation = New<OperationOf<List<Loaded<T>>>>();
    StartLoad(operation, label, [operation](const List<std::string>& keys) {
        ReadInTurn<T>({keys.Data(), static_cast<std::size_t>(keys.Count())},
                      [&](const Loaded<T>& asset) { operation->Result.Add(asset); });
    });
    return operation;
}

}  // namespace AssetSystem
}  // namespace Engine

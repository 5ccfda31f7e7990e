#pragma once

#include "content/assets/load_list_item.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class BundleHandleData;
class BundleLoadList;
class LevelUtilsProvider;

enum class NeedDownloadState { DownloadNotNeeded, NeedDownloadButHaveEnoughLevelsToPlay, CannotPlayWithoutDownloading };

/// Finds which of the wanted bundles are missing, downloads those that the game must wait for and queues the rest.
class DownloadedBundlesChecker : public Service {
public:
    /// True when the configs on the device are current.
    Promise<bool> CheckIfLocalConfigsNeedToBeDownloaded();

    /// The operations below work on what the last check found.
    Promise<NeedDownloadState> CheckNeedDownload();
    /// Resolves when the downloads have started.
    Promise<List<Ref<BundleHandleData>>> DownloadRequiredAssets();
    void SendDownloadErrorsForRequiredAssets();
    void EnqueueNotRequiredAssets();
    /// Has the asset provider note which of the bundles that are not due yet are on the device already.
    Promise<> MarkAllDownloadedAsCached();

private:
    List<std::string> MissingBundles(bool required) const;

    LevelUtilsProvider& _levelUtils = Inject();
    AssetProvider& _assetProvider = Inject();
    BundleLoadList& _loadList = Inject();

    List<LoadListItem> _loadItems;
};

}  // namespace Code

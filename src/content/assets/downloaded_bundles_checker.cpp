/*
 * Sorts the wanted bundles by whether they are on the device and how urgently they are needed,
 * then starts, queues or reports the missing ones. CheckNeedDownload fills _loadItems, and the
 * later operations read that snapshot through MissingBundles, so it has to finish first. Starting
 * or finishing a download does not change the snapshot: a bundle counts as missing until the next
 * check.
 */
#include "content/assets/downloaded_bundles_checker.h"

#include "content/assets/asset_provider.h"
#include "content/assets/bundle_load_list.h"
#include "foundation/network/connection_check_util.h"
#include "levels/level_utils_provider.h"

namespace Code {

REGISTER_SERVICE(DownloadedBundlesChecker);

Promise<bool> DownloadedBundlesChecker::CheckIfLocalConfigsNeedToBeDownloaded() {
    return _assetProvider.GetConfigsDownloadState();
}

Promise<NeedDownloadState> DownloadedBundlesChecker::CheckNeedDownload() {
    _levelUtils.RefreshNewLevels();
    _loadItems.Clear();
    _loadList.FillLoadList(_loadItems, false);
    _loadItems = co_await _assetProvider.GetBundlesDownloadState(_loadItems);

    // This test comes first because it outranks the other: one missing bundle with the offline
    // flag blocks play, whatever the rest of the list looks like.
    if (_loadItems.Any(
            [](const LoadListItem& item) { return item.MustBeDownloadedInOfflineMode && !item.Downloaded; })) {
        co_return NeedDownloadState::CannotPlayWithoutDownloading;
    }
    // Only bundles flagged for before the start count here. If the one missing bundle lacks both
    // flags, the answer is DownloadNotNeeded, and EnqueueNotRequiredAssets picks that bundle up
    // later.
    co_return MissingBundles(true).IsEmpty() ? NeedDownloadState::DownloadNotNeeded
                                             : NeedDownloadState::NeedDownloadButHaveEnoughLevelsToPlay;
}

Promise<List<Ref<BundleHandleData>>> DownloadedBundlesChecker::DownloadRequiredAssets() {
    return Promises::Collect(MissingBundles(true).Select([this](const std::string& bundleId) {
        _assetProvider.AddMustBeDownloading(bundleId);
        return _assetProvider.LoadRemoteBundle(bundleId);
    }));
}

void DownloadedBundlesChecker::SendDownloadErrorsForRequiredAssets() {
    for (const std::string& id : MissingBundles(true)) _assetProvider.SendBundleLoadStartFail(id, "no_internet");
}

void DownloadedBundlesChecker::EnqueueNotRequiredAssets() {
    // Relies on the result of the latest connection check and makes no new one; without internet
    // nothing is queued.
    if (!ConnectionCheckUtil::LastCheckHadInternet()) return;
    for (const std::string& id : MissingBundles(false)) _assetProvider.EnqueueBundleLoad(id);
}

Promise<> DownloadedBundlesChecker::MarkAllDownloadedAsCached() {
    List<LoadListItem> others;
    _loadList.FillLoadList(others, true);
    // Drops what CheckNeedDownload has already asked about, matching by BundleId. With a, b and c
    // listed here and a and b in _loadItems, only c is looked up.
    others.RemoveAll([this](const LoadListItem& other) {
        return _loadItems.Any([&](const LoadListItem& checked) { return checked.BundleId == other.BundleId; });
    });
    return _assetProvider.GetBundlesDownloadState(others);
}

// The flag must equal the argument, so the two calls split the missing bundles without overlap.
// With a missing and flagged, b missing and unflagged, and c downloaded, true gives a and false
// gives b. An empty snapshot gives an empty list.
List<std::string> DownloadedBundlesChecker::MissingBundles(bool required) const {
    List<std::string> missing;
    for (const LoadListItem& item : _loadItems) {
        if (!item.Downloaded && item.MustBeDownloadedBeforeStartingGame == required) missing.Add(item.BundleId);
    }
    return missing;
}

}  // namespace Code

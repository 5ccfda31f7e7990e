#pragma once

#include "foundation/injection/service.h"

namespace Code {

class BundleHandleData;
class DownloadedBundlesChecker;
class NoInternetView;
class SplashProgress;
enum class NeedDownloadState;

/// Downloads the level bundles that are due at start-up, with their progress on the splash's bar.
class RequiredBundlesDownloader : public Service {
public:
    /// While the game cannot be played without them, it keeps asking the player to try again.
    Promise<> InitDownloadModeIfNeeded(NeedDownloadState state);
    /// Once a frame.
    void ShowProgress();

private:
    Promise<bool> TryDownload();
    Promise<> LoadBundlesWhatNeedToBeDownloaded();
    void SetDownloading(const List<Ref<BundleHandleData>>& bundles);

    DownloadedBundlesChecker& _bundlesChecker = Inject();
    NoInternetView& _noInternetView = Inject();
    SplashProgress& _progress = Inject();
    List<Ref<BundleHandleData>> _downloadingBundles;
    float _lastDownloadAmount = 0;
};

}  // namespace Code

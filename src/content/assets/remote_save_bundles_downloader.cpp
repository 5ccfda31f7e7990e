/*
 * Brings the device up to the bundles that the checker finds missing, with more or less insistence
 * depending on its verdict. When play is impossible, it loops over connection check, download
 * attempt and prompt until an attempt succeeds; when play is possible, it makes a single attempt
 * and ignores the outcome. Both paths then go on to the bundles that can wait. The checker holds
 * the list of bundles, so its check has to run before the other steps.
 */
#include "content/assets/remote_save_bundles_downloader.h"

#include "content/assets/bundle_handle_data.h"
#include "content/assets/download_prompts.h"
#include "content/assets/downloaded_bundles_checker.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/network/preferred_cdn_checker.h"

namespace Code {
namespace {

bool CanDownload() {
    return ConnectionCheckUtil::LastCheckHadInternet() && PreferredCDNChecker::HasPreferredCDN();
}

}  // namespace

REGISTER_SERVICE(RemoteSaveBundlesDownloader);

Promise<> RemoteSaveBundlesDownloader::DownloadIfNeeded() {
    try {
        const NeedDownloadState state = co_await _checker.CheckNeedDownload();
        if (state == NeedDownloadState::CannotPlayWithoutDownloading) {
            co_await DownloadUntilDone();
        } else if (state == NeedDownloadState::NeedDownloadButHaveEnoughLevelsToPlay && CanDownload()) {
            // The result is dropped on purpose: the player has enough levels, so a failed attempt
            // must not hold up the steps below.
            co_await TryDownloadRequiredBundles();
        }
        co_await _checker.MarkAllDownloadedAsCached();
        _checker.EnqueueNotRequiredAssets();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

Promise<> RemoteSaveBundlesDownloader::DownloadUntilDone() {
    while (true) {
        // CanDownload reads the stored outcome of a check, so each round has to refresh it first,
        // or a restored connection would go unnoticed.
        co_await ConnectionCheckUtil::Check(ConnectionCheckPlace::Bundles);
        if (CanDownload() && co_await TryDownloadRequiredBundles()) co_return;
        _checker.SendDownloadErrorsForRequiredAssets();
        co_await _prompts.AskForConnection();
    }
}

// Returns true when nothing is missing, without opening a window. Otherwise it starts the
// downloads, shows their progress and waits for all of them.
Promise<bool> RemoteSaveBundlesDownloader::TryDownloadRequiredBundles() {
    bool windowShown = false;
    bool succeeded = true;
    try {
        List<Ref<IHandleData>> downloads;
        downloads.AddRange(co_await _checker.DownloadRequiredAssets());
        if (downloads.IsEmpty()) co_return true;

        co_await _prompts.ShowProgress(downloads);
        windowShown = true;
        // Waits on the handle's Promise and not on its operation, because the former settles only
        // after the provider has processed the result.
        co_await Promises::All(downloads.Select([](const Ref<IHandleData>& download) { return download->Promise; }));
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        succeeded = false;
    }

    // Closing has to wait until after the try block, since C++ does not allow co_await inside a
    // catch handler. The flag skips it when the failure came before the window was up.
    if (windowShown) co_await _prompts.CloseProgress();
    co_return succeeded;
}

}  // namespace Code

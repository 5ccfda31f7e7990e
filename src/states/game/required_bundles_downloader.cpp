/*
 * Fetches the bundles that start-up needs, either in one attempt whose failure is accepted or in a
 * loop that ends only with success. An attempt reports a std::exception as false, so the caller
 * alone decides whether to try again. The list of bundles in flight links the download to the
 * per-frame progress call, which does nothing while that list is empty.
 */
#include "states/game/required_bundles_downloader.h"

#include "content/assets/bundle_handle_data.h"
#include "content/assets/downloaded_bundles_checker.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/network/preferred_cdn_checker.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/game/splash_progress.h"
#include "ui/popups/no_internet_view.h"
#include "ui/splash/splash_view.h"

namespace Code {

REGISTER_SERVICE(RequiredBundlesDownloader);

Promise<> RequiredBundlesDownloader::InitDownloadModeIfNeeded(NeedDownloadState state) {
    // The result is dropped: with enough levels to play, a failed attempt must not hold up
    // start-up.
    if (state == NeedDownloadState::NeedDownloadButHaveEnoughLevelsToPlay) co_await TryDownload();
    if (state != NeedDownloadState::CannotPlayWithoutDownloading) co_return;

    while (true) {
        // Checked afresh each round, because TryDownload goes by the outcome of the last check.
        co_await ConnectionCheckUtil::Check(ConnectionCheckPlace::Bundles);
        if (co_await TryDownload()) co_return;
        _bundlesChecker.SendDownloadErrorsForRequiredAssets();
        co_await _noInternetView.ShowDownload(_progress.View()->Self(), true);
    }
}

void RequiredBundlesDownloader::ShowProgress() {
    if (_downloadingBundles.IsEmpty()) return;
    float amount = 0;
    for (const Ref<BundleHandleData>& bundle : _downloadingBundles) {
        // Each bundle has an equal share, and one without a handle yet adds nothing: four bundles
        // at 1, 1, 0.5 and no handle give 0.625.
        if (bundle->Handle) amount += bundle->GetProgress() / static_cast<float>(_downloadingBundles.Count());
    }
    if (std::exchange(_lastDownloadAmount, amount) != amount) _progress.ShowAmount(amount);
}

Promise<bool> RequiredBundlesDownloader::TryDownload() {
    if (!ConnectionCheckUtil::LastCheckHadInternet() || !PreferredCDNChecker::HasPreferredCDN()) co_return false;
    try {
        co_await LoadBundlesWhatNeedToBeDownloaded();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        co_return false;
    }
    co_return true;
}

Promise<> RequiredBundlesDownloader::LoadBundlesWhatNeedToBeDownloaded() {
    AnalyticsFacade::SendTechnical("asset_bundles_download_start");
    const List<Ref<BundleHandleData>> bundles = co_await _bundlesChecker.DownloadRequiredAssets();
    // Only a download that took place is reported as finished.
    if (bundles.IsEmpty()) co_return;

    SetDownloading(bundles);
    const auto downloads = bundles.Select([](const Ref<BundleHandleData>& bundle) { return bundle->Promise; });
    // Finally also runs on failure, so the list is emptied before the exception reaches
    // TryDownload.
    co_await Promises::All(downloads).Finally(this, [this] { SetDownloading({}); });
    AnalyticsFacade::SendTechnical("asset_bundles_download_finish");
}

void RequiredBundlesDownloader::SetDownloading(const List<Ref<BundleHandleData>>& bundles) {
    _downloadingBundles = bundles;
    _progress.View()->SetDownloading(!bundles.IsEmpty());
    // The bar restarts at 0 for the download and then returns to start-up's own measure, say from
    // 0.35 to 0 and back to 0.35.
    _progress.View()->SetFillInstant(bundles.IsEmpty() ? _progress.FillAmount() : 0);
}

}  // namespace Code

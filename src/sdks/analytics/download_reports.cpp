/*
 * Turns signals from the asset provider, the level supply, the calendar, the events and the remote
 * config into analytics events. The constructor connects to the injected services, while
 * `FollowRemoteConfig` connects to the static signals of the remote config when start-up asks for
 * it. Bundle events share the parameters from `FillBundleData`, which include a try number that
 * the handlers keep per bundle.
 */
#include "sdks/analytics/download_reports.h"

#include "content/assets/asset_provider.h"
#include "content/assets/asset_provider_utils.h"
#include "content/assets/bundle_handle_data.h"
#include "content/remote/remote_config_wrapper.h"
#include "events/events_observer.h"
#include "foundation/network/connection_check_util.h"
#include "levels/level_utils_provider.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/analytics/shell_events.h"

namespace Code {

REGISTER_SERVICE(DownloadReports);

namespace {

// Adds the ending to a step name: "remote_configs_init" with a true `start` is sent as
// "remote_configs_init_start".
void SendStep(const std::string& step, bool start) {
    ShellEvents::SendTechnical(step + (start ? "_start" : "_finish"));
}

void SendLevelSupply(bool runningLow, int levelsLeft, int levelsAdded) {
    AnalyticsSink::Send(runningLow ? "low_levels_amount_reached" : "levels_amount_restored",
                        {{"amount_left", levelsLeft}, {"num_new_levels_add", levelsAdded}});
}

std::string ErrorText(const BundleHandleData& bundle) {
    // The handle is checked first because the exception and the status are asked for only once
    // there is one. An exception's message wins over the bare name of the status.
    if (!bundle.Handle) return "None";
    if (bundle.Exception()) return bundle.Exception().Message();
    return std::string(NameIn(bundle.Status(), {"None", "Succeeded", "Failed"}));
}

}  // namespace

DownloadReports::DownloadReports() {
    _assets.OnBundleLoadStart.Connect(this, &DownloadReports::OnBundleLoadStart);
    _assets.OnBundleLoadStartFail.Connect(this, &DownloadReports::OnBundleLoadStartFail);
    _assets.OnBundleLoadSuccess.Connect(this, &DownloadReports::OnBundleLoadSuccess);
    _assets.OnBundleLoadError.Connect(this, &DownloadReports::OnBundleLoadError);
    // The signal's arguments go straight into `SendLevelSupply`. The last two are both ints, so
    // swapping them on either side would still compile and would mix up the amounts.
    _levelUtils.OnAdaptiveUpdated.Connect(this, &SendLevelSupply);
    _calendar.OnDownloadMonth.Connect(
        this, [](bool start, const std::string& id) { SendStep("month_bundle_" + id + "_download", start); });
    _events.OnLoadEvent.Connect(
        this, [](bool start, const std::string& id) { SendStep("event_bundle_" + id + "_download", start); });
}

void DownloadReports::FollowRemoteConfig() {
    RemoteConfigWrapper::OnInitializedAnalytics().Connect(this,
                                                          [](bool start) { SendStep("remote_configs_init", start); });
    RemoteConfigWrapper::OnFetch().Connect(this, [](bool start) { SendStep("remote_configs_download", start); });
}

void DownloadReports::OnBundleLoadStart(const Ref<BundleHandleData>& bundle) {
    // `TryAdd` leaves an existing number alone, so one raised by an earlier error survives. A
    // bundle whose first load breaks off sends 1 with its start and with its error, then 2 with
    // its next start.
    _bundleTryNums.TryAdd(bundle->BundleId, 1);
    SendBundleDownload(*bundle, "success");
}

void DownloadReports::OnBundleLoadStartFail(const Ref<BundleHandleData>& bundle, const std::string& reason) {
    const bool isFirst = _bundleTryNums.TryAdd(bundle->BundleId, 1);
    SendBundleDownload(*bundle, reason);
    if (!isFirst) ++_bundleTryNums[bundle->BundleId];
}

void DownloadReports::OnBundleLoadSuccess(const Ref<BundleHandleData>& bundle) {
    AnalyticsSink::Send("bundle_download_success", FillBundleData(*bundle));
}

void DownloadReports::OnBundleLoadError(const Ref<BundleHandleData>& bundle) {
    // The parameters are gathered before the number goes up, so the error carries the number of
    // the attempt that failed.
    AnalyticsParameters data = FillBundleData(*bundle);
    ++_bundleTryNums[bundle->BundleId];
    data.Append({{"error", ErrorText(*bundle)}, {"step_name", EnumName(bundle->Step)}});
    AnalyticsSink::Send("bundle_download_error", data);
}

void DownloadReports::SendBundleDownload(const BundleHandleData& bundle, std::string_view result) const {
    AnalyticsParameters data = FillBundleData(bundle);
    data.Set("result", result);
    AnalyticsSink::Send("bundle_download", data);
}

AnalyticsParameters DownloadReports::FillBundleData(const BundleHandleData& bundle) const {
    // `connection` tells how the last check ended; no new check is made here. The try number is
    // read without adding an entry, which lets this method stay const.
    return {{"entity_type", AssetProviderUtils::BundleTypeString(bundle.BundleType)},
            {"entity_id", Join(bundle.LevelLocations, "/")},
            {"connection", ConnectionCheckUtil::LastCheckHadInternet()},
            {"try_num", _bundleTryNums.GetOr(bundle.BundleId)},
            {"bundle_id", bundle.BundleId},
            {"bundle_type", bundle.MustDownload ? "loading_screen" : "background"}};
}

}  // namespace Code

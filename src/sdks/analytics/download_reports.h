/*
 * Declares a service that listens to download and level supply signals and reports them, keeping a
 * count of attempts between them.
 */
#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AnalyticsParameters;
class AssetProvider;
class BundleHandleData;
class CalendarLevelsProvider;
class EventsObserver;
class LevelUtilsProvider;

/// Reports downloads, and the supply of levels, as they are announced.
class DownloadReports : public Service {
public:
    DownloadReports();

    // Connects the remote config signals, which the constructor leaves out;
    // `AnalyticsStartUp::Run` calls it before it starts the services.
    void FollowRemoteConfig();

private:
    void OnBundleLoadStart(const Ref<BundleHandleData>& bundle);
    void OnBundleLoadStartFail(const Ref<BundleHandleData>& bundle, const std::string& reason);
    void OnBundleLoadSuccess(const Ref<BundleHandleData>& bundle);
    void OnBundleLoadError(const Ref<BundleHandleData>& bundle);
    void SendBundleDownload(const BundleHandleData& bundle, std::string_view result) const;
    AnalyticsParameters FillBundleData(const BundleHandleData& bundle) const;

    AssetProvider& _assets = Inject();
    LevelUtilsProvider& _levelUtils = Inject();
    CalendarLevelsProvider& _calendar = Inject();
    EventsObserver& _events = Inject();

    // The number of the current attempt by bundle id, starting at 1. Success does not remove or
    // reset an entry.
    Dictionary<std::string, int> _bundleTryNums;
};

}  // namespace Code

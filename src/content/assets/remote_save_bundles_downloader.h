#pragma once

#include "foundation/injection/service.h"

namespace Code {

class DownloadedBundlesChecker;
class IDownloadPrompts;

/// Fetches the bundles that a cloud save's progress calls for, behind the download window.
class RemoteSaveBundlesDownloader : public Service {
public:
    /// Never rejects. While something is missing that the game cannot do without, it asks to retry.
    Promise<> DownloadIfNeeded();

private:
    Promise<> DownloadUntilDone();
    /// False, with the failure logged, when a download fails.
    Promise<bool> TryDownloadRequiredBundles();

    DownloadedBundlesChecker& _checker = Inject();
    IDownloadPrompts& _prompts = Inject();
};

}  // namespace Code

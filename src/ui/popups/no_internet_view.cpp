/*
 * Shows a single window asking for a connection and keeps its callers waiting on one shared
 * promise until OK is tapped.
 */
#include "ui/popups/no_internet_view.h"

#include "content/assets/asset_provider.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/promise_extensions.h"
#include "ui/popups/download_windows.h"

namespace Code {

REGISTER_SERVICE(NoInternetView);

Promise<> NoInternetView::ShowDownload(Handle<Node> parent, bool isGameContentDownload) {
    if (_view) co_return;
    const auto window = co_await _assets.LoadTemplate<DownloadWindowNoInternet>();
    // Requests that overlapped while the template loaded share one window.
    if (!_view) {
        // The promise is made together with the window, so a request that finds the window here
        // after its own load waits for the same tap. The parent and text of the first request
        // stand.
        _showPromise = Promise<>::Pending();
        _view = ObjectPool::CreatePoolAndSpawn(window, parent);
        _view->SetNeedInternetTextActive(isGameContentDownload);
        _view->OnOkClick.Connect(this, &NoInternetView::Close);
    }
    co_await _showPromise;
}

void NoInternetView::Close() {
    // The window is let go before the promise resolves, so code that resumes can ask again and get
    // a new one.
    std::exchange(_view, nullptr)->Dismiss();
    PromiseExtensions::ResolveAndClear(_showPromise);
}

}  // namespace Code

/*
 * Spawns the download window, feeds it the mean progress of the handles on each tick, and settles
 * one promise when the downloads are done and another when the player taps OK.
 */
#include "ui/popups/download_view.h"

#include "content/assets/asset_provider.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/promise_extensions.h"
#include "ui/popups/download_windows.h"
#include "ui/windows/containers.h"

namespace Code {

REGISTER_SERVICE(DownloadView);

Promise<> DownloadView::ShowDownload() {
    if (_view) co_return;
    // Made before the template loads, so that WaitForDownload already has something to wait for.
    if (!_loadPromise) _loadPromise = Promise<>::Pending();
    const auto window = co_await _assets.LoadTemplate<DownloadWindow>();
    // An overlapping call may have spawned the window during the load.
    if (_view) co_return;

    _view = ObjectPool::CreatePoolAndSpawn(window, _sceneObjects.TryGetObject<SpawnOverlaysContainer>()->RectTransform);
    _view->SetButtonActive(false);
    _view->SetProgress(0);
}

void DownloadView::Tick() {
    if (_handles.IsEmpty()) return;
    float sum = 0;
    for (const auto& handle : _handles) sum += handle->GetProgress();
    // Each handle weighs the same whatever its size: 1, 0.5 and 0 show as 0.5.
    if (_view) _view->SetProgress(sum / _handles.Count());

    if (!_handles.All([](const auto& handle) { return handle->IsDone(); })) return;
    _handles.Clear();
    PromiseExtensions::ResolveAndClear(_loadPromise);
}

void DownloadView::InitClose() {
    if (!_view) return;
    _view->SetButtonActive(true);
    _view->OnOkClick.Connect(this, &DownloadView::Close);
    if (!_closePromise) _closePromise = Promise<>::Pending();
}

void DownloadView::Close() {
    // The member is emptied first, so a later ShowDownload spawns a new window.
    std::exchange(_view, nullptr)->Dismiss();
    PromiseExtensions::ResolveAndClear(_closePromise);
}

}  // namespace Code

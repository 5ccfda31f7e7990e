/*
 * Puts the download window and the connection prompt behind one interface, passing each request on
 * to the view that owns the window.
 */
#include "ui/popups/download_prompts.h"

#include "content/assets/bundle_handle_data.h"
#include "foundation/injection/scene_object_container.h"
#include "ui/popups/download_view.h"
#include "ui/popups/no_internet_view.h"
#include "ui/windows/containers.h"

namespace Code {

REGISTER_SERVICE(DownloadPrompts, IDownloadPrompts);

Promise<> DownloadPrompts::ShowProgress(List<Ref<IHandleData>> downloads) {
    // The handles follow once the window is up, since the view's ticks start measuring them at
    // once and need a window to show the progress in.
    co_await _downloadView.ShowDownload();
    _downloadView.SetHandles(downloads);
}

Promise<> DownloadPrompts::CloseProgress() {
    _downloadView.InitClose();
    return _downloadView.WaitForClose();
}

Promise<> DownloadPrompts::AskForConnection() {
    return _noInternetView.ShowDownload(_sceneObjects.TryGetObject<SpawnOverlaysContainer>()->RectTransform, true);
}

}  // namespace Code

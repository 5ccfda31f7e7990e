#pragma once

#include "content/assets/download_prompts.h"
#include "foundation/injection/service.h"

namespace Code {

class DownloadView;
class NoInternetView;
class SceneObjectContainer;

/// The download window and the window that asks for a connection, over the spawned overlays.
class DownloadPrompts : public Service, public IDownloadPrompts {
public:
    Promise<> ShowProgress(List<Ref<IHandleData>> downloads) override;
    Promise<> CloseProgress() override;
    Promise<> AskForConnection() override;

private:
    DownloadView& _downloadView = Inject();
    NoInternetView& _noInternetView = Inject();
    SceneObjectContainer& _sceneObjects = Inject();
};

}  // namespace Code

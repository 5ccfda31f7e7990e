#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class DownloadWindow;
class IHandleData;
class SceneObjectContainer;

/// Shows the progress of downloads in a window. Its members are called in the order they stand here.
class DownloadView : public Service, public ITickable {
public:
    /// Resolves once the window is up, or at once when it already is.
    Promise<> ShowDownload();
    void SetHandle(const Ref<IHandleData>& handle) { SetHandles({handle}); }
    void SetHandles(const List<Ref<IHandleData>>& handles) { _handles = handles; }
    /// A download that failed counts as done.
    Promise<> WaitForDownload() const { return _loadPromise ? _loadPromise : Promise<>::Resolved(); }
    /// Lets the player tap OK.
    void InitClose();
    Promise<> WaitForClose() const { return _closePromise ? _closePromise : Promise<>::Resolved(); }

    void Tick() override;

private:
    void Close();

    AssetProvider& _assets = Inject();
    SceneObjectContainer& _sceneObjects = Inject();

    Handle<DownloadWindow> _view;
    List<Ref<IHandleData>> _handles;
    Promise<> _loadPromise;
    Promise<> _closePromise;
};

}  // namespace Code

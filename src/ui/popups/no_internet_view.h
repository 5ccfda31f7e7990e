#pragma once

#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class DownloadWindowNoInternet;

/// Tells the player that a connection is needed, and waits for them to try again.
class NoInternetView : public Service {
public:
    /// Resolves when they tap OK, or at once when the window is up already.
    Promise<> ShowDownload(Handle<Node> parent, bool isGameContentDownload);

private:
    void Close();

    AssetProvider& _assets = Inject();

    Handle<DownloadWindowNoInternet> _view;
    Promise<> _showPromise;
};

}  // namespace Code

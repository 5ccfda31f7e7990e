#pragma once

#include "foundation/prelude.h"

namespace Code {

class IHandleData;

/// The windows that a download of the game's content raises. The ui implements them, and the composition root binds
/// them, so that a downloader asks without knowing a window.
class IDownloadPrompts {
public:
    virtual ~IDownloadPrompts() = default;

    /// Shows the progress of these downloads, and resolves once the window is up.
    virtual Promise<> ShowProgress(List<Ref<IHandleData>> downloads) = 0;
    /// Lets the player close the progress window, and resolves once they have.
    virtual Promise<> CloseProgress() = 0;
    /// Tells the player that the content needs a connection, and resolves when they try again.
    virtual Promise<> AskForConnection() = 0;
};

}  // namespace Code

#pragma once

#include "foundation/injection/service.h"

namespace Code {

class IHandleData;

/// Shows the progress of downloads in a window.
// UNFINISHED: the window
class DownloadView : public Service {
public:
    Promise<> ShowDownload() { return Promise<>::Resolved(); }
    void SetHandles(const List<Ref<IHandleData>>& /*handles*/) {}
    void InitClose() {}
    Promise<> WaitForClose() { return Promise<>::Resolved(); }
};

}  // namespace Code

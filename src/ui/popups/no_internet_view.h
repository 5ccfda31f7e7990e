#pragma once

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

/// Tells the player that a connection is needed, and waits for them to try again.
// UNFINISHED: the window
class NoInternetView : public Service {
public:
    Promise<> ShowDownload(Handle<Node> /*parent*/, bool /*isGameContentDownload*/) { return Delay(1); }
};

}  // namespace Code

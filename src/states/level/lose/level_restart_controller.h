#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct LevelStartData;

/// Asks whether a completed level is to be played again.
// UNFINISHED: the window
class LevelRestartController : public Service {
public:
    void Show(Ref<LevelStartData> payload, Action<> onLevelNoRestarted) { onLevelNoRestarted(); }
};

}  // namespace Code

#pragma once

#include "states/game/meta_state_payload.h"

namespace Code {

struct LinesLevelProgress;

/// What a Lines level is entered with.
struct LinesLevelPayload {
    std::string LevelId;
    /// Within the event.
    int LevelNumber = 0;
    bool IsReplay = false;
    /// 0 or less for infinite hearts.
    int MaxHearts = 0;
    bool MonochromeArrows = false;
    Ref<LinesLevelProgress> Progress;
    Ref<LinesEvent> Event;
    /// Where the player returns to.
    Ref<MetaStatePayload> ExitPayload;
};

}  // namespace Code

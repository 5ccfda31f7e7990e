#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The board of an unfinished Lines level.
struct LinesLevelProgress {
    bool Completed = false;
    List<bool> UnlockedArrows;  // by arrow: it has flown off
    List<bool> ErrorArrows;     // by arrow: it was tapped while blocked
    int HeartsRemaining = 0;
    int HeartsRestoreUsed = 0;
    int Fails = 0;
    int ArrowTaps = 0;
    float CameraSize = 0;  // 0 when none is saved
    float CameraPositionX = 0;
    float CameraPositionY = 0;
    List<std::string> LoseOfferHistory;
    RECORD(Completed, UnlockedArrows, ErrorArrows, HeartsRemaining, HeartsRestoreUsed, Fails, ArrowTaps, CameraSize,
           CameraPositionX, CameraPositionY, LoseOfferHistory);
};

}  // namespace Code

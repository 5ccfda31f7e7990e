/*
 * Holds plain display settings for locked areas, without any logic.
 */
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

/// The look of a board's locked areas.
struct BlockedAreasConfig {
    // Zero until data sets it, just as the camera move below starts off.
    float MaxAnimationDuration = 0;
    bool MoveCameraOnUnlock = false;
    Sprite BlockedAreaCloudSprite;
    List<Sprite> BlockedAreaBorders;
    Sprite BlockedAreaCounterBgSprite;

    RECORD(MaxAnimationDuration, MoveCameraOnUnlock, BlockedAreaCloudSprite, BlockedAreaBorders,
           BlockedAreaCounterBgSprite);
};

}  // namespace Code

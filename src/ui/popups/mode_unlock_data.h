#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

// The banner that slides in when a mode is unlocked. Times are in seconds.
struct ModeUnlockData {
    float SlideDuration = 0;
    float ShowTime = 0;
    Engine::Sprite Sprite;
    std::string Term;

    RECORD(SlideDuration, ShowTime, Sprite, Term);
};

}  // namespace Code

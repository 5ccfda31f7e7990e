/*
 * Holds plain coin settings, with StartCoins at 100 until something sets another value.
 */
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

struct CoinsConfig {
    Sprite Icon;
    int StartCoins = 100;

    RECORD(Icon, StartCoins);
};

}  // namespace Code

/*
 * Holds the ticket and pickaxe reward icons as a loadable config.
 */
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

struct CurrencyConfig {
    Sprite TicketIcon;
    Sprite PickaxeRewardIcon;

    RECORD(TicketIcon, PickaxeRewardIcon);
};

}  // namespace Code

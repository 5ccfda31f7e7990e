#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The pictures that can be written into a label.
NAMED_ENUM(TextSpriteID, None, Coin, Ticket, Clock, Ad, Tile, Copy, Pickaxe, Snowflake, TournamentPoint, Pictures,
           Energy, Key, MainEnergy);

namespace TextSpriteIds {

/// The tag that shows the picture; empty for `None`.
std::string GetSpriteText(TextSpriteID id);

}  // namespace TextSpriteIds
}  // namespace Code

#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The pictures that can be written into a label.
NAMED_ENUM(TextSpriteID, None, Coin, Ticket, Clock, Ad, Tile, Copy, Pickaxe, Snowflake, TournamentPoint, Pictures,
           Energy, Key, MainEnergy);

namespace TextSpriteIds {

/// The tag that shows the picture; empty for `None`.
std::string GetSpriteText(TextSpriteID id);
/// An amount as the game writes it: its picture, then the number, kept on one line: "<coin> 1,240".
std::string Amount(TextSpriteID id, int amount);

}  // namespace TextSpriteIds
}  // namespace Code

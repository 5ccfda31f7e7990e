#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

/// The pictures that can be written into a label.
NAMED_ENUM(TextSpriteID, None, Coin, Ticket, Clock, Ad, Tile, Copy, Pickaxe, Snowflake, TournamentPoint, Pictures,
           Energy, Key, MainEnergy);

namespace TextSpriteIds {

/// The tag that shows the picture; empty for `None`.
std::string GetSpriteText(TextSpriteID id);
/// The picture that a tag such as "<sprite=2>" shows; null for text that is no such tag.
Sprite PictureOf(std::string_view tag);
/// An amount as the game writes it: its picture, then the number, kept on one line: "<coin> 1,240".
std::string Amount(TextSpriteID id, int amount);

}  // namespace TextSpriteIds
}  // namespace Code

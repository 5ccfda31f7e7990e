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
/// An amount as the game writes it wherever it stands alone, on a price, a plate or a reward: its picture, then the
/// number, kept on one line: "<coin> 1,240".
std::string Amount(TextSpriteID id, int amount);
/// The same with a picture's own tag, as a golden tile's skin gives.
std::string Amount(std::string_view tag, int amount);
/// An amount that its number leads, the same space apart, for a sentence that names a cost in hearts as speech does:
/// "costs you 1 <heart>".
std::string AmountFirst(int amount, TextSpriteID id);
/// A picture before words or a count such as "3/10", a space apart as an amount's number is, on one line with them.
std::string Labelled(TextSpriteID id, std::string_view text);

}  // namespace TextSpriteIds
}  // namespace Code

#include "ui/kit/text_sprite_ids.h"

namespace Code {

std::string TextSpriteIds::GetSpriteText(TextSpriteID id) {
    static const Dictionary<TextSpriteID, std::string> Sprites{
        {TextSpriteID::None, ""},
        {TextSpriteID::Coin, "<sprite=2>"},
        {TextSpriteID::Ticket, "<sprite=3>"},
        {TextSpriteID::Clock, "<sprite=1 tint>"},
        {TextSpriteID::Ad, "<sprite=0>"},
        {TextSpriteID::Tile, "<sprite=6>"},
        {TextSpriteID::Copy, "<sprite=7 tint>"},
        {TextSpriteID::Pickaxe, "<sprite=8>"},
        {TextSpriteID::Snowflake, "<sprite=9>"},
        {TextSpriteID::TournamentPoint, "<sprite=10>"},
        {TextSpriteID::Pictures, "<sprite=11 tint>"},
        {TextSpriteID::Energy, "<sprite=12>"},
        {TextSpriteID::Key, "<sprite=13>"},
        {TextSpriteID::MainEnergy, "<sprite=14>"},
    };
    return Sprites.At(id);
}

std::string TextSpriteIds::Amount(TextSpriteID id, int amount) {
    return Format("{0}\u00A0{1:N0}", GetSpriteText(id), amount);
}

}  // namespace Code

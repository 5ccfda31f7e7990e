/*
 * Turns picture ids into inline tags and joins them to numbers or words with a no-break space. The
 * writers that take an id get its tag from one table; `PictureOf` goes the other way, from a tag's
 * number to its sprite.
 */
#include "ui/kit/text_sprite_ids.h"

#include <charconv>

#include "engine/text/inline_sprites.h"

namespace Code {

std::string TextSpriteIds::GetSpriteText(TextSpriteID id) {
    // Built once, on the first call; a new id needs its entry here.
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

Sprite TextSpriteIds::PictureOf(std::string_view tag) {
    constexpr std::string_view Opening = "<sprite=";
    if (!tag.starts_with(Opening)) return {};
    tag.remove_prefix(Opening.size());
    int index = -1;
    // Parsing stops at the first character past the digits, so "<sprite=7 tint>" gives 7; no
    // number, or one too large for an int, gives an empty sprite.
    if (std::from_chars(tag.data(), tag.data() + tag.size(), index).ec != std::errc{}) return {};
    return Engine::InlineSprites::Find(index);
}

std::string TextSpriteIds::Amount(TextSpriteID id, int amount) {
    return Amount(GetSpriteText(id), amount);
}

// The overload by id ends here too, but `AmountFirst` and `Labelled` hold their own formats, so a
// change of spacing must reach all three.
std::string TextSpriteIds::Amount(std::string_view tag, int amount) {
    return Format("{0}\u00A0{1:N0}", tag, amount);
}

std::string TextSpriteIds::AmountFirst(int amount, TextSpriteID id) {
    return Format("{0:N0}\u00A0{1}", amount, GetSpriteText(id));
}

std::string TextSpriteIds::Labelled(TextSpriteID id, std::string_view text) {
    return Format("{0}\u00A0{1}", GetSpriteText(id), text);
}

}  // namespace Code

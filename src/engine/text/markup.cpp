/*
 * Turns tagged text into styled characters in one pass, and offers helpers that strip tags or wrap
 * words in them. The reader keeps a running style that tags change and that each character or
 * sprite copies. Styles do not nest: a closing tag resets its setting whatever was opened before.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <cstdio>

#include "engine/core/strings.h"

namespace Engine {
namespace {

// Unicode's object replacement character, which a sprite carries as its code.
constexpr char32_t ObjectCharacter = 0xFFFC;

// The number must fill the rest of the tag: "sprite=12" gives 12, while "sprite=", "sprite=12x" or
// a number beyond 32 bits gives nothing.
std::optional<uint32_t> NumberAfter(std::string_view prefix, std::string_view tag, int base) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    const auto result = std::from_chars(tag.data() + prefix.size(), end, number, base);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

class MarkupReader {
public:
    // Moves the characters out, so a reader serves for one text.
    std::vector<StyledCharacter> Read(std::string_view text) && {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts past the first character, so a "<" that opens no tag becomes text
            // and the loop moves on: "<3 <nobr>" yields "<3 " and then the tag.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            AddCharacters(plain);
            text.remove_prefix(plain.size());
        }
        return std::move(_characters);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "uppercase" || tag == "/uppercase") {
            _uppercase = tag.front() != '/';
        } else if (tag == "nobr" || tag == "/nobr") {
            _style.Held = tag.front() != '/';
        } else if (tag == "/color") {
            _style.Rgb.reset();
        } else if (const auto rgb = NumberAfter("color=#", tag, 16)) {
            _style.Rgb = rgb;
        } else if (const auto alpha = NumberAfter("alpha=#", tag, 16)) {
            // Has no closing tag; it lasts until another alpha is set.
            _style.Alpha = static_cast<uint8_t>(*alpha);
        } else {
            return AddSprite(tag);
        }
        return true;
    }

    bool AddSprite(std::string_view tag) {
        constexpr std::string_view Tint = " tint";
        // A copy, so the sprite takes the current colour, alpha and hold without leaving its own
        // marks on the letters after it.
        StyledCharacter sprite = _style;
        sprite.TintSprite = tag.ends_with(Tint);
        if (sprite.TintSprite) tag.remove_suffix(Tint.size());
        const auto index = NumberAfter("sprite=", tag, 10);
        // Refusing the tag leaves it in the text as ordinary characters.
        if (!index || *index > INT16_MAX) return false;
        sprite.Code = ObjectCharacter;
        sprite.Sprite = static_cast<int>(*index);
        _characters.push_back(sprite);
        return true;
    }

    void AddCharacters(std::string_view plain) {
        for (const char32_t code : ToCharacters(_uppercase ? ToUpper(plain) : std::string(plain))) {
            _style.Code = code;
            // Dropping "\r" makes a Windows line ending a single break.
            if (code != '\r') _characters.push_back(_style);
        }
    }

    StyledCharacter _style;
    bool _uppercase = false;
    std::vector<StyledCharacter> _characters;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}

std::string StripMarkup(std::string_view text) {
    // The no-break space that holds a sprite to its number goes with the sprite: "<coin>\u00A0120" reads "120".
    constexpr char32_t Binding = U'\u00A0';
    const std::vector<StyledCharacter> characters = ParseMarkup(text);
    const auto isSprite = [&](size_t i) { return i < characters.size() && characters[i].IsSprite(); };
    std::u32string plain;
    for (size_t i = 0; i < characters.size(); ++i) {
        const StyledCharacter& character = characters[i];
        if (character.IsSprite()) continue;
        if (character.Code == Binding && ((i > 0 && isSprite(i - 1)) || isSprite(i + 1))) continue;
        plain += character.Code;
    }
    // Removed sprites may leave spaces at the ends.
    return Trim(FromCharacters(plain));
}

std::string KeepTogether(std::string_view words) {
    // A "</nobr>" inside the words would end the hold early.
    return "<nobr>" + std::string(words) + "</nobr>";
}

std::string InColor(std::string_view words, Color color) {
    const uint32_t packed = color.Pack();
    char tag[16];
    // Red is the lowest byte, so a packed 0x80112233 gives "<color=#332211>" and the top byte is
    // dropped. The tag's 15 characters and the terminator just fill the buffer.
    std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", packed & 0xFF, packed >> 8 & 0xFF, packed >> 16 & 0xFF);
    return tag + std::string(words) + "</color>";
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// One character of a label, or one inline sprite, with what the tags around it ask for.
struct StyledCharacter {
    char32_t Code = 0;
    std::optional<uint32_t> Rgb;
    uint8_t Alpha = 255;
    int Sprite = -1;
    bool TintSprite = false;
    /// Within words kept on one line where a line holds them all, as a name set into a longer text.
    bool Held = false;

    bool IsSprite() const { return Sprite >= 0; }
};

/// Reads UTF-8 text with the tags <sprite=N>, <sprite=N tint>, <alpha=#AA>, <color=#RRGGBB>, <uppercase> and <nobr>.
/// Anything else between angle brackets is ordinary text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

/// The characters of a text without its tags and sprites, and without the no-break space that holds a sprite to what
/// stands beside it.
std::string StripMarkup(std::string_view text);

/// The words marked to share a line, so that a wrapping label keeps them on one line where a line holds them all, as a
/// name set into a longer text, and parts them at a space only where none does. A no-break space holds more firmly: a
/// label shrinks before it parts an amount from its coin.
std::string KeepTogether(std::string_view words);

/// The words in that colour, whatever the label's own; its alpha is the label's.
std::string InColor(std::string_view words, Color color);

}  // namespace Engine

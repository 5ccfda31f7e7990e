#pragma once

#include "foundation/prelude.h"

/// Re-encodes Devanagari for a legacy Hindi font, whose glyphs sit on Latin letters in the order they are drawn.
namespace Code::UnicodeToKruti {

struct Replacement {
    std::string From;
    std::string To;
    RECORD(From, To);
};

/// With the table of the asset "HindiGlyphTable", which belongs to the font.
std::string Convert(std::string_view text);
std::string Convert(std::string_view text, const List<Replacement>& table);

}  // namespace Code::UnicodeToKruti

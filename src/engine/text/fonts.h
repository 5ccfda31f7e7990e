#pragma once

namespace Engine {

class Font;

enum class FontWeight { Bold, Black };

namespace Fonts {

/// Added to a font's key, the key of the fields that the bake drew for its glyphs.
constexpr const char* GlyphsSuffix = "/glyphs";

/// The game's own font where it has the character, else the first fallback that does. Files are read on first need.
const Font& For(char32_t code, FontWeight weight);

}  // namespace Fonts
}  // namespace Engine

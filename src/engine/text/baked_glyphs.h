#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/text/font.h"

/// The distance fields of a font's glyphs, drawn when the game is baked so that a launch does not draw them again.
namespace Engine::BakedGlyphs {

using Fields = std::map<uint32_t, GlyphField>;
using Places = std::map<uint32_t, BakedGlyphField>;

/// The file of these fields, which names the font file that they were drawn from, and the size and spread they
/// were drawn at.
std::string Write(std::string_view fontFile, const Fields& fields);
/// The fields of a file drawn from `fontFile`. Throws, saying why, when it was drawn from another font file, at
/// another size or spread, or is damaged.
Fields Read(std::string_view bytes, std::string_view fontFile);
/// Where each field lies in the bytes, which must outlive them. Throws as `Read` does.
Places Locate(std::string_view bytes, std::string_view fontFile);

}  // namespace Engine::BakedGlyphs

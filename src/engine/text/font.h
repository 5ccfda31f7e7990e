#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Engine {

/// A glyph as the shaper places it. Lengths are in ems.
struct FontGlyph {
    uint32_t Id = 0;
    uint32_t Character = 0;  // the index of the first character it stands for
    float Advance = 0;
    float OffsetX = 0;
    float OffsetY = 0;
};

/// A glyph's distance field, top row first. `Left` and `Top` place it against the pen, in pixels.
template <class Bytes>
struct GlyphFieldOf {
    Bytes Pixels;
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
};
using GlyphField = GlyphFieldOf<std::vector<uint8_t>>;
/// One as it lies in a file of fields drawn beforehand.
using BakedGlyphField = GlyphFieldOf<std::string_view>;

/// One font file: shapes characters into glyphs and draws glyphs as distance fields.
class Font {
public:
    static constexpr int PixelsPerEm = 64;
    static constexpr int SpreadPixels = 10;

    /// Throws when the bytes are no font.
    explicit Font(std::string bytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(char32_t code) const;

    /// Shapes `count` characters of a text from `first` on. The glyphs come in reading order.
    std::vector<FontGlyph> Shape(std::span<const uint32_t> text, size_t first, size_t count, bool rightToLeft) const;

    GlyphField Rasterize(uint32_t glyph) const;
    /// Fields drawn beforehand, each the same to the bit as `Rasterize` would draw it, and handed out in its place.
    void UseFields(std::map<uint32_t, GlyphField> fields);
    /// The same, left where they lie in a file of them, which the font keeps, until each is first asked for and read
    /// by `read`.
    using FieldReader = std::function<std::vector<uint8_t>(std::string_view pixels)>;
    void UseFields(std::shared_ptr<const void> file, std::map<uint32_t, BakedGlyphField> fields, FieldReader read);

private:
    std::string _bytes;
    mutable std::map<uint32_t, GlyphField> _fields;
    mutable std::map<uint32_t, BakedGlyphField> _bakedFields;
    std::shared_ptr<const void> _bakedFile;
    FieldReader _readBakedField;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
};

}  // namespace Engine

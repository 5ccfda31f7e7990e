/*
 * Wraps one font file for two libraries: HarfBuzz places characters as glyphs, and FreeType draws
 * the glyph outlines. Both work from the bytes that the font keeps. Shaping gives glyph ids with
 * lengths in ems, and those ids are what rasterizing expects. A glyph's field comes from the
 * fields handed over beforehand if it is there, and is otherwise drawn at double size, turned into
 * distances and averaged down.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/text/distance_field.h"

namespace Engine {
namespace {

constexpr int ShaperUnitsPerEm = 4096;
// Fields are measured on a finer grid than they are kept on, so that outlines stay smooth at large sizes.
constexpr int Oversampling = 2;

float ToEms(hb_position_t length) {
    return static_cast<float>(length) / ShaperUnitsPerEm;
}

// Divides as a double so that the rounding chosen also holds below zero: -5 becomes -2.5 and
// floors to -3, where integer division would give -2.
int CoarsePixels(int fine, int (*round)(double)) {
    return round(static_cast<double>(fine) / Oversampling);
}

std::vector<uint8_t> Averaged(const std::vector<uint8_t>& fine, int width, int height) {
    constexpr int Samples = Oversampling * Oversampling;
    std::vector<uint8_t> coarse;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Starting at half the divisor rounds to the nearest: 10, 10, 11 and 11 add up to 42,
            // and (42 + 2) / 4 is 11, not 10.
            int sum = Samples / 2;
            for (int sample = 0; sample < Samples; ++sample) {
                const int row = y * Oversampling + sample / Oversampling;
                // A fine row is `width * Oversampling` long, hence the common factor. With width
                // 10, x 3 and row 3, the odd sample is at (30 + 3) * 2 + 1 = 67, which is column 7
                // of row 3.
                sum += fine[(row * width + x) * Oversampling + sample % Oversampling];
            }
            coarse.push_back(static_cast<uint8_t>(sum / Samples));
        }
    }
    return coarse;
}

}  // namespace

Font::Font(std::string bytes) : _bytes(std::move(bytes)) {
    const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
    if (FT_Init_FreeType(&_library) != 0 ||
        FT_New_Memory_Face(_library, data, static_cast<FT_Long>(_bytes.size()), 0, &_face) != 0) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(_library);
        throw std::runtime_error("A font file cannot be read");
    }
    FT_Set_Pixel_Sizes(_face, 0, PixelsPerEm * Oversampling);

    // Neither this blob nor the FreeType face copies the bytes, so `_bytes` must stay unchanged
    // for the font's whole life.
    hb_blob_t* blob = hb_blob_create(_bytes.data(), _bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    _shaper = hb_font_create(face);
    hb_font_set_scale(_shaper, ShaperUnitsPerEm, ShaperUnitsPerEm);
    // The shaper holds its own reference to the face, and the face to the blob, so these two can
    // be let go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_font_destroy(_shaper);
    // This closes the face too. `_bytes` is freed only after this body, when nothing points into
    // it any more.
    FT_Done_FreeType(_library);
}

void Font::UseFields(std::map<uint32_t, GlyphField> fields) {
    _fields = std::move(fields);
}

void Font::UseFields(std::shared_ptr<const void> file, std::map<uint32_t, BakedGlyphField> fields, FieldReader read) {
    _bakedFile = std::move(file);
    _bakedFields = std::move(fields);
    _readBakedField = std::move(read);
}

bool Font::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper, code, &glyph) != 0;
}

std::vector<FontGlyph> Font::Shape(std::span<const uint32_t> text, size_t first, size_t count, bool rightToLeft) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text is passed, not just the run, so that letters at the ends of the run can join
    // according to their neighbours.
    hb_buffer_add_utf32(buffer.get(), text.data(), static_cast<int>(text.size()), first, static_cast<int>(count));
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so the direction set above stands.
    hb_buffer_guess_segment_properties(buffer.get());
    // Without optional ligatures every letter can take a colour and an alpha of its own.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_shaper, buffer.get(), &noLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<FontGlyph> glyphs(length);
    for (unsigned i = 0; i < length; ++i) {
        // The cluster is an index into the whole text, not counted from `first`.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, ToEms(places[i].x_advance), ToEms(places[i].x_offset),
                     ToEms(places[i].y_offset)};
    }
    // HarfBuzz gives right-to-left runs in visual order, from the left, so they are turned round
    // into reading order.
    if (rightToLeft) std::ranges::reverse(glyphs);
    return glyphs;
}

// The atlas asks for each glyph once, so a field drawn beforehand is handed over rather than copied.
GlyphField Font::Rasterize(uint32_t glyph) const {
    if (auto drawn = _fields.extract(glyph)) return std::move(drawn.mapped());
    if (const auto baked = _bakedFields.extract(glyph)) {
        const BakedGlyphField& field = baked.mapped();
        return {_readBakedField(field.Pixels), field.Width, field.Height, field.Left, field.Top};
    }
    // A failure to load gives an empty field, and so does a glyph without ink, such as a space.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return {};

    const int left = _face->glyph->bitmap_left, top = _face->glyph->bitmap_top;
    const int columns = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
    GlyphField field;
    // The box is rounded outwards to whole coarse pixels, then widened by the spread on each side.
    // With left 5, top 90, 41 columns and 93 rows, Left is 2 - 10 = -8, Top 45 + 10 = 55, Width 23
    // + 10 + 8 = 41 and Height 55 + 2 + 10 = 67.
    field.Left = CoarsePixels(left, FloorToInt) - SpreadPixels;
    field.Top = CoarsePixels(top, CeilToInt) + SpreadPixels;
    field.Width = CoarsePixels(left + columns, CeilToInt) + SpreadPixels - field.Left;
    field.Height = field.Top - CoarsePixels(top - rows, FloorToInt) + SpreadPixels;

    const int width = field.Width * Oversampling, height = field.Height * Oversampling;
    // Where the bitmap's top left corner falls in the padded fine grid. In the same example that
    // is row 110 - 90 = 20 and column 5 + 16 = 21, so 20 * 82 + 21 = 1661.
    const int firstPixel = (field.Top * Oversampling - top) * width + left - field.Left * Oversampling;
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
    for (int row = 0; row < rows; ++row) {
        // The pitch is the step between bitmap rows and can be longer than the columns in use.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, columns, coverage.begin() + firstPixel + row * width);
    }
    // The spread is doubled along with the grid, so it comes out as `SpreadPixels` once averaged.
    const std::vector<uint8_t> fine = MakeDistanceField(coverage, width, height, SpreadPixels * Oversampling);
    field.Pixels = Averaged(fine, field.Width, field.Height);
    return field;
}

}  // namespace Engine

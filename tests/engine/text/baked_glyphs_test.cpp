#include "engine/text/baked_glyphs.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/asset_files.h"
#include "engine/assets/catalog.h"
#include "engine/text/font.h"
#include "engine/text/fonts.h"

namespace Engine {
namespace {

bool operator==(const GlyphField& a, const GlyphField& b) {
    return a.Pixels == b.Pixels && a.Width == b.Width && a.Height == b.Height && a.Left == b.Left && a.Top == b.Top;
}

// The game's bold font as the bake drew it, and the file it was drawn from.
struct ShippedGlyphs {
    std::string FontFile = AssetFiles::Contents().Assets.At("font/bold").File;
    std::string Bytes = AssetFiles::Read(std::string("font/bold") + Fonts::GlyphsSuffix);
};

// What the bake drew is what the font draws now, to the bit: a change to how glyphs are drawn that leaves a stale
// bake behind shows here.
TEST(BakedGlyphsTest, TheShippedFieldsAreThoseTheFontDraws) {
    const ShippedGlyphs shipped;
    const BakedGlyphs::Fields fields = BakedGlyphs::Read(shipped.Bytes, shipped.FontFile);
    ASSERT_GT(fields.size(), 150);
    const Font font(AssetFiles::Read("font/bold"));
    // Every seventh is enough to catch a change, and keeps the test quick.
    int index = 0;
    for (const auto& [glyph, field] : fields) {
        if (index++ % 7 == 0) EXPECT_TRUE(font.Rasterize(glyph) == field) << "glyph " << glyph;
    }
    EXPECT_EQ(BakedGlyphs::Read(BakedGlyphs::Write(shipped.FontFile, fields), shipped.FontFile).size(), fields.size());
}

/// The process's resident memory, in pages.
long ResidentPages() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

// A launch reads the fields file through the memory to check it, and hands its pages back: a glyph first shown later
// has its field read from the file, the same to the bit.
TEST(BakedGlyphsTest, FieldsLeftInTheirFileAreHandedOutAsRead) {
    const ShippedGlyphs shipped;
    const BakedGlyphs::Fields fields = BakedGlyphs::Read(shipped.Bytes, shipped.FontFile);
    const auto mapped = AssetFiles::Map(std::string("font/bold") + Fonts::GlyphsSuffix);
    ASSERT_TRUE(mapped);
    Font font(AssetFiles::Read("font/bold"));
    font.UseFields(mapped, BakedGlyphs::Locate(mapped->Bytes(), shipped.FontFile),
                   [file = mapped.get()](std::string_view pixels) { return file->Copy(pixels); });
    const long read = ResidentPages();
    mapped->LetPagesGo();
    EXPECT_LT(ResidentPages(), read - static_cast<long>(shipped.Bytes.size() / 4096 / 2)) << "its pages went back";
    int index = 0;
    for (const auto& [glyph, field] : fields) {
        if (index++ % 7 == 0) EXPECT_TRUE(font.Rasterize(glyph) == field) << "glyph " << glyph;
    }
    EXPECT_EQ(mapped->Bytes(), shipped.Bytes);
}

// A file that is not what the font draws now is refused, saying why: fields drawn at another size or spread, as a
// bake left from before either changed, would draw every letter wrong.
TEST(BakedGlyphsTest, AFileOfAnotherFontOrDamagedIsRefusedInWords) {
    const ShippedGlyphs shipped;
    std::string flipped = shipped.Bytes;
    flipped[flipped.size() / 2] ^= 0x10;
    std::string resized = shipped.Bytes;
    const std::size_t sizeLine = resized.find('\n', resized.find('\n') + 1) + 1;
    const std::string otherSize =
        fmt::format("{} pixels to the em, spread {}", Font::PixelsPerEm / 2, Font::SpreadPixels);
    resized.replace(sizeLine, resized.find('\n', sizeLine) - sizeLine, otherSize);
    const struct {
        const char* Case;
        std::string Bytes;
        std::string FontFile;
        std::string Says;
    } cases[] = {
        {"drawn from another font", shipped.Bytes, "another.ttf", "were drawn from"},
        {"drawn at another size", resized, shipped.FontFile, "were drawn at " + otherSize},
        {"a pixel changed", flipped, shipped.FontFile, "damaged"},
        {"cut short", shipped.Bytes.substr(0, shipped.Bytes.size() - 5), shipped.FontFile, "damaged"},
        {"no fields file at all", "{}", shipped.FontFile, "damaged"},
    };
    for (const auto& one : cases) {
        try {
            BakedGlyphs::Locate(one.Bytes, one.FontFile);
            ADD_FAILURE() << one.Case << ": read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(one.Says), std::string::npos) << one.Case << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace Engine

#include "engine/text/fonts.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/asset_files.h"
#include "engine/assets/catalog.h"
#include "engine/core/log.h"
#include "engine/text/baked_glyphs.h"
#include "engine/text/font.h"
#include "platform/system_fonts.h"

namespace Engine::Fonts {
namespace {

struct Fallback {
    char32_t First;
    char32_t Last;
    const char* Name;
};

constexpr Fallback Fallbacks[] = {
    {0x0590, 0x05FF, "NotoSansHebrew-Bold"},  {0x0600, 0x077F, "NotoSansArabic-Bold"},
    {0xFB50, 0xFEFF, "NotoSansArabic-Bold"},  {0x0900, 0x097F, "NotoSansDevanagari-Bold"},
    {0x0E00, 0x0E7F, "NotoSansThai-Bold"},    {0x0000, 0xFFFF, "NotoSans-Bold"},
    {0x2000, 0x2BFF, "NotoSansSymbols-Bold"}, {0x2000, 0x1FBFF, "NotoSansSymbols2-Regular"},
};

// A baked font comes with the fields of the glyphs that the game's texts use. Fields that do not fit its font file
// are left unread, and its glyphs are drawn as they are first shown.
std::unique_ptr<Font> Baked(const std::string& key) {
    auto font = std::make_unique<Font>(AssetFiles::Read(key));
    const std::string fieldsKey = key + GlyphsSuffix;
    if (AssetFiles::Has(fieldsKey)) {
        try {
            const std::string& fontFile = AssetFiles::Contents().Assets.At(key).File;
            if (const auto mapped = AssetFiles::Map(fieldsKey)) {
                // All of it is read to be checked, but most fields are of glyphs that the language on show never
                // draws: its pages go back, and a glyph shown later has its field read from the file.
                font->UseFields(mapped, BakedGlyphs::Locate(mapped->Bytes(), fontFile),
                                [file = mapped.get()](std::string_view pixels) { return file->Copy(pixels); });
                mapped->LetPagesGo();
            } else {
                font->UseFields(BakedGlyphs::Read(AssetFiles::Read(fieldsKey), fontFile));
            }
        } catch (const std::exception& error) {
            Log::Warning("[Fonts] " + key + ": " + error.what() + "; its glyphs are drawn as they are shown");
        }
    }
    return font;
}

// Fonts never change, so they are kept for as long as the process runs.
const Font& Own(FontWeight weight) {
    if (weight == FontWeight::Black) {
        static const std::unique_ptr<Font> black = Baked("font/black");
        return *black;
    }
    static const std::unique_ptr<Font> bold = Baked("font/bold");
    return *bold;
}

// The fallbacks baked with the game, in the order of fonts.txt: they come before the machine's own.
const std::vector<std::unique_ptr<Font>>& Shipped() {
    static const std::vector<std::unique_ptr<Font>> fonts = [] {
        std::vector<std::unique_ptr<Font>> list;
        for (const std::string& key : AssetFiles::KeysWithLabel("FallbackFont")) list.push_back(Baked(key));
        return list;
    }();
    return fonts;
}

const Font* Installed(std::string_view name) {
    static std::map<std::string_view, std::unique_ptr<Font>> fonts;
    const auto [entry, isNew] = fonts.try_emplace(name);
    if (isNew) {
        if (auto bytes = Platform::SystemFonts::Read(name)) entry->second = std::make_unique<Font>(std::move(*bytes));
    }
    return entry->second.get();
}

}  // namespace

const Font& For(char32_t code, FontWeight weight) {
    const Font& own = Own(weight);
    if (own.Has(code)) return own;
    for (const auto& font : Shipped()) {
        if (font->Has(code)) return *font;
    }
    for (const Fallback& fallback : Fallbacks) {
        if (code < fallback.First || code > fallback.Last) continue;
        if (const Font* font = Installed(fallback.Name); font && font->Has(code)) return *font;
    }
    return own;
}

}  // namespace Engine::Fonts

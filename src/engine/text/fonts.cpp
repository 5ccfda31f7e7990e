#include "engine/text/fonts.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/asset_files.h"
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

// Fonts never change, so they are kept for as long as the process runs.
const Font& Own(FontWeight weight) {
    if (weight == FontWeight::Black) {
        static const Font black(AssetFiles::Read("font/black"));
        return black;
    }
    static const Font bold(AssetFiles::Read("font/bold"));
    return bold;
}

// The fallbacks baked with the game, in the order of fonts.txt: they come before the machine's own.
const std::vector<std::unique_ptr<Font>>& Shipped() {
    static const std::vector<std::unique_ptr<Font>> fonts = [] {
        std::vector<std::unique_ptr<Font>> list;
        for (const std::string& key : AssetFiles::KeysWithLabel("FallbackFont"))
            list.push_back(std::make_unique<Font>(AssetFiles::Read(key)));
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

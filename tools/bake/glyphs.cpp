/*
 * Draws ahead of time the glyph fields that each font needs, and stores them as one file per font.
 * The texts are gathered once and used twice: they are shaped to find the glyphs, and their
 * characters are part of the cache key. All fonts are loaded before the jobs start, because the
 * job of a fallback asks the other fonts what they have.
 */
#include "glyphs.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "data.h"
#include "engine/core/strings.h"
#include "engine/text/baked_glyphs.h"
#include "engine/text/fonts.h"
#include "support/jobs.h"

namespace Bake {
namespace {

using Characters = std::vector<uint32_t>;

void AddStrings(const nlohmann::ordered_json& value, std::vector<Characters>& texts) {
    if (value.is_string()) {
        const std::u32string text = Engine::ToCharacters(value.get<std::string>());
        texts.emplace_back(text.begin(), text.end());
    }
    for (const auto& member : value) {
        // Iterating a plain JSON value yields the value itself once. Without this test a string
        // would recurse forever.
        if (value.is_structured()) AddStrings(member, texts);
    }
}

// Every term in every language, and each printable ASCII character alone, as numbers and ids are made of them.
std::vector<Characters> ShownTexts(const Bakery& bakery) {
    std::vector<Characters> texts;
    for (uint32_t code = 0x20; code < 0x7F; ++code) texts.push_back({code});
    for (const SourceFile& file : bakery.Read("assets/text", {".json"})) AddStrings(ParseJson(file), texts);
    return texts;
}

// The glyphs of the runs of each text that `serves` gives to this font, shaped as a label shapes them.
Engine::BakedGlyphs::Fields DrawFields(const Engine::Font& font, const std::vector<Characters>& texts,
                                       const std::function<bool(uint32_t)>& serves) {
    std::set<uint32_t> glyphs;
    for (const Characters& text : texts) {
        // Splits the text into runs of characters that this font serves. If only the third of five
        // characters is not served, the runs are the first two and the last two. A character that
        // is not served is stepped over, or the loop would not advance.
        for (size_t first = 0; first < text.size();) {
            size_t end = first;
            while (end < text.size() && serves(text[end])) ++end;
            if (end == first) {
                ++first;
                continue;
            }
            for (const Engine::FontGlyph& glyph : font.Shape(text, first, end - first, false)) glyphs.insert(glyph.Id);
            first = end;
        }
    }
    Engine::BakedGlyphs::Fields fields;
    for (const uint32_t glyph : glyphs) {
        Engine::GlyphField field = font.Rasterize(glyph);
        // A glyph that yields no pixels gets no entry.
        if (!field.Pixels.empty()) fields.emplace(glyph, std::move(field));
    }
    return fields;
}

}  // namespace

void BakeGlyphs(Bakery& bakery, const std::vector<BakedFont>& fonts) {
    const std::vector<Characters> texts = ShownTexts(bakery);
    std::string recipe;
    // The raw characters, four bytes each, stand for the texts in the cache key, so new wording
    // leads to new glyph files.
    for (const Characters& text : texts) recipe.append(reinterpret_cast<const char*>(text.data()), text.size() * 4);

    std::vector<std::unique_ptr<Engine::Font>> loaded;
    loaded.reserve(fonts.size());
    for (const BakedFont& font : fonts) loaded.push_back(std::make_unique<Engine::Font>(ReadFile(font.File)));
    // A fallback is only asked for what neither of the game's own fonts has.
    const auto isOwnFonts = [&](uint32_t code) {
        // True only if each font that is not a fallback has the character. A fallback therefore
        // also draws one that just one of two such fonts lacks. If the list holds nothing but
        // fallbacks, this is true throughout and they draw nothing.
        for (size_t index = 0; index < fonts.size(); ++index) {
            if (!fonts[index].IsFallback && !loaded[index]->Has(code)) return false;
        }
        return true;
    };
    RunJobs("glyphs", fonts.size(), [&](size_t index) {
        const BakedFont& baked = fonts[index];
        const Engine::Font& font = *loaded[index];
        const std::string fontFile = baked.File.filename().string();
        // The file name comes from the stored font, not from its key, and goes both into the cache
        // key and into the written file.
        const Path file = bakery.Cache.Get({Fingerprint::Glyphs, fontFile, recipe}, ".glyphs", [&] {
            const auto serves = [&](uint32_t code) {
                return font.Has(code) && (!baked.IsFallback || !isOwnFonts(code));
            };
            return Engine::BakedGlyphs::Write(fontFile, DrawFields(font, texts, serves));
        });
        bakery.Output.Add(baked.Key + Engine::Fonts::GlyphsSuffix, file, {"assets/fonts.txt"});
    });
}

}  // namespace Bake

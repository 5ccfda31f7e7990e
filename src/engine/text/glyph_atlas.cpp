/*
 * Draws each glyph of a font once, on first request, and packs its field into shared texture
 * pages. Fields fill shelves from left to right, a full shelf starts another below it, and a full
 * page starts a new page. Only the last page is ever added to.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/text/font.h"

namespace Engine {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

// Blanks are remembered too, so they are not rasterized again. The key holds the font's address,
// so a font must stay alive while its entries are in use.
const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, uint32_t glyph) {
    const auto [entry, isNew] = _entries.try_emplace({&font, glyph});
    if (isNew) entry->second = Add(font, glyph);
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, uint32_t glyph) {
    const GlyphField field = font.Rasterize(glyph);
    if (field.Pixels.empty()) return {};

    MakeRoom(field.Width, field.Height);
    _pages.back()->SetBlock(_left, _top, field.Width, field.Height, field.Pixels);
    const auto across = [](int pixels) { return static_cast<float>(pixels) / PageWidth; };
    const auto down = [](int pixels) { return static_cast<float>(pixels) / PageHeight; };
    const auto inEms = [](int pixels) { return static_cast<float>(pixels) / Font::PixelsPerEm; };
    const Entry entry{
        _pages.back().get(),
        {across(_left), down(_top + field.Height), across(_left + field.Width), down(_top)},
        {{inEms(field.Left), inEms(field.Top - field.Height)}, {inEms(field.Width), inEms(field.Height)}}};
    _left += field.Width;
    _shelfHeight = std::max(_shelfHeight, field.Height);
    return entry;
}

// With `_left` at 1000, a field 41 wide would end at 1041, past 1024, so it opens a new shelf.
void GlyphAtlas::MakeRoom(int width, int height) {
    if (_left + width > PageWidth) {
        _top += _shelfHeight;
        _left = _shelfHeight = 0;
    }
    if (_pages.empty() || _top + height > PageHeight) {
        _pages.push_back(std::make_shared<Texture>(PageWidth, PageHeight, PixelFormat::Distance));
        _left = _top = _shelfHeight = 0;
    }
}

}  // namespace Engine

#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite.h"

namespace Engine {

class Font;

/// The distance fields of the glyphs drawn so far, packed into pages. One field serves every font size.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* Page = nullptr;  // none for a blank
        UvRect Uv;
        Rect Area;  // in ems, from the pen
    };

    static GlyphAtlas& Shared();

    const Entry& Find(const Font& font, uint32_t glyph);

private:
    // A page is held twice, here and in the graphics context, and uploaded whole whenever a glyph joins it; half as
    // tall as it is wide, one holds the glyphs of most languages' texts in two weights.
    static constexpr int PageWidth = 1024;
    static constexpr int PageHeight = 512;

    Entry Add(const Font& font, uint32_t glyph);
    void MakeRoom(int width, int height);

    std::map<std::pair<const Font*, uint32_t>, Entry> _entries;
    std::vector<TexturePtr> _pages;
    int _left = 0;
    int _top = 0;
    int _shelfHeight = 0;
};

}  // namespace Engine

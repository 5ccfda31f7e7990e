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
    static constexpr int PageSize = 1024;

    Entry Add(const Font& font, uint32_t glyph);
    void MakeRoom(int width, int height);

    std::map<std::pair<const Font*, uint32_t>, Entry> _entries;
    std::vector<TexturePtr> _pages;
    int _left = 0;
    int _top = 0;
    int _shelfHeight = 0;
};

}  // namespace Engine

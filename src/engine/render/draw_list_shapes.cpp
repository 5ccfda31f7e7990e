/*
 * Breaks sprites and text down into plain quads and glyph layers in local units, leaving
 * transforms, clips and batching to the calls underneath. Sliced and tiled sprites work out their
 * cells here and hand each to `AddQuad`; areas that they cannot divide fall back to `AddSprite`,
 * which stretches one quad over the whole. Text goes out in layers from back to front, so the
 * order of the calls decides what covers what.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace Engine {

namespace {

/// The four cuts of one axis of a nine-slice, in local units and in texture coordinates.
struct Slices {
    std::array<float, 4> At;
    std::array<float, 4> Uv;
};

// Texture cuts ignore `unitsPerPixel`, so a shrunken border still shows all its texels. With
// length 100, borders of 10 pixels and a scale of 0.5, the cuts fall at 0, 5, 95 and 100; over 50
// pixels of texture from 0 to 0.5 they fall at 0, 0.1, 0.4 and 0.5.
Slices Slice(float start, float length, float uvStart, float uvEnd, float pixels, float firstBorder, float lastBorder,
             float unitsPerPixel) {
    const float uvPerPixel = (uvEnd - uvStart) / pixels;
    return {{start, start + firstBorder * unitsPerPixel, start + length - lastBorder * unitsPerPixel, start + length},
            {uvStart, uvStart + firstBorder * uvPerPixel, uvEnd - lastBorder * uvPerPixel, uvEnd}};
}

/// Borders that do not fit shrink on both axes alike, so round corners stay round.
float FitBorders(const SpriteBorder& border, Vector2 size, float unitsPerPixel) {
    // Borders of 20 and 20 in a width of 20 bring the scale down to 0.5 at most. An axis without
    // borders sets no limit, which also avoids dividing by zero.
    if (const float across = border.Left + border.Right; across > 0)
        unitsPerPixel = std::min(unitsPerPixel, size.x / across);
    if (const float up = border.Bottom + border.Top; up > 0) unitsPerPixel = std::min(unitsPerPixel, size.y / up);
    return unitsPerPixel;
}

}  // namespace

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color color) {
    if (!sprite) return AddQuad(nullptr, area, {}, color);
    const SpriteFrame& frame = sprite.Frame();
    AddQuad(frame.Texture.get(), area, frame.Uv(), color);
}

void DrawList::AddSlicedSprite(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel) {
    const Vector2 size = area.Size;
    if (!sprite || size.x <= 0 || size.y <= 0) return AddSprite(sprite, area, color);
    const SpriteFrame& frame = sprite.Frame();
    const SpriteBorder& border = frame.Border;
    const UvRect uv = frame.Uv();
    const Vector2 pixels = frame.Rect.Size;
    const float scale = FitBorders(border, size, unitsPerPixel);
    const Slices across = Slice(area.Min.x, size.x, uv.Left, uv.Right, pixels.x, border.Left, border.Right, scale);
    const Slices up = Slice(area.Min.y, size.y, uv.Bottom, uv.Top, pixels.y, border.Bottom, border.Top, scale);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const float width = across.At[column + 1] - across.At[column];
            const float height = up.At[row + 1] - up.At[row];
            // Borders that fill a whole side leave the middle cells no extent, and a border of 0
            // gives an empty cell.
            if (width > 0 && height > 0) {
                const bool isCentre = row == 1 && column == 1;
                AddQuad(frame.Texture.get(), {{across.At[column], up.At[row]}, {width, height}},
                        {across.Uv[column], up.Uv[row], across.Uv[column + 1], up.Uv[row + 1]}, color,
                        isCentre ? frame.PlainCentreLevels : 0);
            }
        }
    }
}

void DrawList::AddTiledSprite(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel) {
    constexpr float MostTiles = 16384;
    const Vector2 size = area.Size;
    const Vector2 tile = sprite ? sprite.PixelSize() * unitsPerPixel : Vector2{0, 0};
    const Vector2 count{size.x / tile.x, size.y / tile.y};
    // Stated as what must hold, so that the infinite or NaN counts of a tile without size fail it
    // too and end in one stretched quad.
    if (!(count.x > 0 && count.y > 0 && std::ceil(count.x) * std::ceil(count.y) <= MostTiles))
        return AddSprite(sprite, area, color);

    const SpriteFrame& frame = sprite.Frame();
    const UvRect uv = frame.Uv();
    for (float row = 0; row < count.y; ++row) {
        for (float column = 0; column < count.x; ++column) {
            // A count of 2.5 gives parts of 1, 1 and 0.5: the last tile is cut off halfway through
            // its texture, not squeezed.
            const Vector2 part{std::min(count.x - column, 1.0f), std::min(count.y - row, 1.0f)};
            AddQuad(frame.Texture.get(), {area.Min + Vector2(column, row) * tile, part * tile},
                    {uv.Left, uv.Bottom, std::lerp(uv.Left, uv.Right, part.x), std::lerp(uv.Bottom, uv.Top, part.y)},
                    color);
        }
    }
}

void DrawList::AddGlyphs(const Texture& atlas, std::span<const GlyphQuad> glyphs, const Material& style, float emSize,
                         float spread) {
    // The glyph's own edge is at 0.5; with a spread of 0.2, 0.1 ems outside it gives 0.25. The
    // floor keeps the threshold above the 0 that the atlas falls to.
    const auto edgeAt = [spread](float ems) { return std::max(0.5f - 0.5f * ems / spread, 0.06f); };
    const Material::Values& look = style.Properties();
    // An outline of no opacity counts as no width, so it does not widen the underlay either.
    const float outline = look.OutlineColor.A > 0 ? look.OutlineWidth : 0;
    SetMaterial({});
    if (look.UnderlayColor.A > 0)
        AddGlyphLayer(atlas, glyphs, &look.UnderlayColor, look.UnderlayOffset * emSize,
                      edgeAt(outline + look.UnderlayDilate));
    if (outline > 0) AddGlyphLayer(atlas, glyphs, &look.OutlineColor, {0, 0}, edgeAt(outline));
    AddGlyphLayer(atlas, glyphs, nullptr, {0, 0}, edgeAt(0));
}

}  // namespace Engine

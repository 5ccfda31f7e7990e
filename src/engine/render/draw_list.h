#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Engine {

struct MeshVertex {
    Vector2 Position;
    Vector2 Uv;
    Engine::Color Color;
};

/// One character of a distance-field atlas.
struct GlyphQuad {
    Rect Area;
    UvRect Uv;
    Engine::Color Color;
};

/// Everything a frame draws, in order, gathered into as few draw calls as possible. Plain and additive shapes and
/// text all share a call as long as they use few enough textures. It keeps its memory from frame to frame, and
/// does not keep its textures alive.
class DrawList {
public:
    static constexpr int TexturesPerCall = 4;
    static constexpr float Unseen = std::numeric_limits<float>::infinity();
    static constexpr int MaxMaskDepth = 8;

    struct Vertex {
        Vector2 Position;
        Vector2 Uv;
        Vector2 Detail;  // for an effect, the place inside the shape from 0 to 1; for a glyph, x is its edge's distance
        std::array<std::uint8_t, 4> Color;  // premultiplied
        std::uint8_t TextureSlot;
        std::uint8_t IsGlyph;
        std::uint16_t Padding;
    };

    struct Scissor {
        int Left, Bottom, Right, Top;
        bool operator==(const Scissor&) const = default;
    };

    /// A pixel is drawn where its `Tested` stencil bits equal `Expected`. A mask's shape sets the `Written` bit.
    struct Stencil {
        std::uint8_t Tested = 0;
        std::uint8_t Expected = 0;
        std::uint8_t Written = 0;
        bool operator==(const Stencil&) const = default;
    };

    struct Call {
        Engine::Material Material;
        std::array<const Texture*, TexturesPerCall> Textures{};
        /// For each mipmapped texture, the fewest texels that one pixel spans anywhere in the call: its finer levels
        /// of detail are never seen. Infinite for the other textures.
        std::array<float, TexturesPerCall> TexelsPerPixel{Unseen, Unseen, Unseen, Unseen};
        int TextureCount = 0;
        DrawList::Scissor Scissor{};
        DrawList::Stencil Stencil;
        std::uint8_t ClearedStencil = 0;  // bits to clear before drawing
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    Color Background{0, 0, 0, 1};

    void Reset(int screenWidth, int screenHeight);
    /// Starts afresh with no transform, material, clip or mask, whatever the object before left open.
    void BeginObject(const Affine& worldToScreen) {
        SetView(worldToScreen);
        _additive = false;
        // Most objects leave nothing open, and a frame begins thousands of them.
        if (_effect.Shader != Shader::Default || !_clips.empty() || _maskDepth != 0) CloseWhatIsOpen();
    }

    /// Shapes are given in local units; the transform takes them to the world and the view on to screen pixels.
    void SetView(const Affine& worldToScreen) { _view = _toScreen = worldToScreen; }
    void SetTransform(const Affine& localToWorld) { _toScreen = _view * localToWorld; }
    /// `bounds` is the local rectangle that an effect spreads over.
    void SetMaterial(const Material& material, const Rect& bounds = {});

    /// A null texture draws plain colour. Where every texel that the quad samples is of one colour in the texture's
    /// finest level of detail and in the `plainLevels` levels after it, it needs none finer than the last of them.
    void AddQuad(const Texture* texture, const Rect& area, const UvRect& uv, Color color, int plainLevels = 0);
    /// Corners run bottom left, bottom right, top right, top left.
    void AddQuad(const Texture* texture, const std::array<MeshVertex, 4>& corners, int plainLevels = 0);
    void AddMesh(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices);
    /// The quad that `AddQuad` makes of the corners from `low` to `high`, in one colour, with its texture coordinates
    /// running from `uvLow` to `uvHigh` along its sides: a cell of an interface's image, made without its corners.
    void AddCell(const Texture* texture, Vector2 low, Vector2 high, Vector2 uvLow, Vector2 uvHigh, Color color,
                 int plainLevels = 0);
    /// The nine cells of a sliced image in one colour, bottom row first and each row from the left: the cell of
    /// column `i` and row `j` runs from `stops[i].x, stops[j].y` to `stops[i + 1].x, stops[j + 1].y`, and its texture
    /// coordinates alike along `uvs`. It lists what `AddCell` would list for each cell that has a width and a height,
    /// the centre one plain in `centrePlainLevels` levels, with what they share worked out once.
    void AddSlices(const Texture* texture, const std::array<Vector2, 4>& stops, const std::array<Vector2, 4>& uvs,
                   Color color, int centrePlainLevels);

    /// A null sprite draws plain colour. `unitsPerPixel` is how large borders and tiles come out.
    void AddSprite(const Sprite& sprite, const Rect& area, Color color);
    void AddSlicedSprite(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel);
    void AddTiledSprite(const Sprite& sprite, const Rect& area, Color color, float unitsPerPixel);

    /// Draws the underlay of all glyphs, then their outline, then their faces. `emSize` is in local units; `spread`
    /// is how many ems outside a glyph's edge the atlas falls to 0.
    void AddGlyphs(const Texture& atlas, std::span<const GlyphQuad> glyphs, const Material& style, float emSize,
                   float spread);

    /// A simple sprite, which is not null, over its bounds under that placement and in that material: what
    /// `SetTransform`, `SetMaterial` over the bounds and `AddSprite` would list, with the sprite's picture looked up
    /// once, and a sprite that lies outside the screen with no clip open left out before its material is set.
    void AddPlacedSprite(const Sprite& sprite, const Affine& placement, Color color, const Material& material);
    /// The sprite, which is not null, over its bounds under each of the placements in turn, in one colour and the
    /// present material: what `SetTransform` and then `AddSprite` would list for each, with all that they share looked
    /// up once. A placement that flattens the sprite, or puts it out of sight, adds nothing.
    void AddSprites(const Sprite& sprite, std::span<const Affine> placements, Color color);
    /// The same with a colour for each placement, in the same order.
    void AddSprites(const Sprite& sprite, std::span<const Affine> placements, std::span<const Color> colors);
    /// What `SetTransform` would make of a local transform, to test places under it without setting it.
    Affine ToScreen(const Affine& localToWorld) const { return _view * localToWorld; }
    /// Whether every quad within `radius` of a local point under that transform would be left out, outside the screen
    /// with no clip open: a cheap look before a quad's own transform is made. False wherever it might be seen.
    bool IsOutOfSight(const Affine& toScreen, Vector2 center, float radius) const {
        if (!_clips.empty()) return false;
        return IsOutside(toScreen.Point(center), radius * StretchOf(toScreen));
    }
    /// The same look at a point in the world, whose reach on the screen the caller has bounded, as through
    /// `ViewStretch`: many places under transforms of their own are looked at without a transform to the screen for
    /// each.
    bool IsOutOfSightInWorld(Vector2 center, float reachOnScreen) const {
        if (!_clips.empty()) return false;
        return IsOutside(_view.Point(center), reachOnScreen);
    }
    /// How much the view lengthens a line of the world at most.
    float ViewStretch() const { return LargestStretchOf(_view); }
    /// No length grows under the transform by more than this, the root of its axes' squares.
    static float StretchOf(const Affine& transform) {
        return std::sqrt(glm::dot(transform.X, transform.X) + glm::dot(transform.Y, transform.Y));
    }
    /// How much the transform lengthens a line at most: under a turn and one scale, that scale, where `StretchOf`
    /// gives the root of twice its square. Worked out from sums of squares, which round only a little.
    static float LargestStretchOf(const Affine& transform) {
        const Vector2 even{transform.X.x + transform.Y.y, transform.X.y - transform.Y.x};
        const Vector2 odd{transform.X.x - transform.Y.y, transform.X.y + transform.Y.x};
        return (std::sqrt(glm::dot(even, even)) + std::sqrt(glm::dot(odd, odd))) / 2;
    }
    /// Whether quads of no opacity still leave their mark, as the shapes of a mask do.
    bool WritesMask() const { return _stencil.Written != 0; }

    /// Keeps what follows inside a local rectangle, which may be rotated.
    void PushClip(const Rect& area);
    void PopClip();

    /// Shapes added between `BeginMask` and `UseMask` are not seen: their opaque parts are the mask. What follows,
    /// until `EndMask`, shows only inside it, or only outside when inverted. Masks and clips nest.
    void BeginMask();
    void UseMask(bool inverted = false);
    void EndMask();

    /// Lays another whole frame over what the list holds, its background too, at `alpha`: the last thing drawn in a
    /// frame, for a picture that fades out over the one that follows it.
    void AppendFaded(const DrawList& frame, float alpha);
    /// Lays one colour over the whole of what the list holds: the last thing drawn in a frame, for a screen that fades
    /// into a ground or comes out of one.
    void AppendVeil(Color color);

    std::span<const Vertex> Vertices() const { return _vertices.Items(); }
    std::span<const std::uint32_t> Indices() const { return _indices.Items(); }
    std::span<const Call> Calls() const { return _calls; }
    struct UpcomingTexture {
        const Texture* Texture;
        float TexelsPerPixel;
    };

    /// The textures of what lies just outside a clip, and may be about to scroll into it.
    std::span<const UpcomingTexture> Upcoming() const { return _upcoming; }
    /// Notes a texture that a screen about to come will draw, so that it is made and uploaded ahead, and kept.
    void AddAhead(const Texture& texture);
    std::span<const Texture* const> Ahead() const { return _ahead; }
    /// Equal for lists that give the same picture.
    std::size_t Fingerprint() const;

private:
    /// Whether a disc of that reach on the screen lies outside the scissor. The reach is widened a little, so that
    /// rounding in the quad's own corners never brings one into sight that this left out.
    bool IsOutside(Vector2 middle, float reach) const {
        reach = reach * 1.001f + 1;
        return middle.x + reach <= static_cast<float>(_scissor.Left) ||
               middle.x - reach >= static_cast<float>(_scissor.Right) ||
               middle.y + reach <= static_cast<float>(_scissor.Bottom) ||
               middle.y - reach >= static_cast<float>(_scissor.Top);
    }

    /// Storage that a frame fills and the next one fills again over the top, neither clearing nor zeroing it: whoever
    /// takes items from it writes them whole.
    template <class T>
    class Refilled {
    public:
        void Clear() { _count = 0; }
        std::size_t Count() const { return _count; }
        T* Take(std::size_t count) {
            const std::size_t first = _count;
            if (first + count > _items.size()) _items.resize(std::max(first + count, 2 * _items.size()));
            _count += count;
            return _items.data() + first;
        }
        const T& operator[](std::size_t index) const { return _items[index]; }
        std::span<const T> Items() const { return {_items.data(), _count}; }

    private:
        std::vector<T> _items;
        std::size_t _count = 0;
    };

    struct Clip {
        Scissor Outer;
        bool UsesMask;
    };

    void CloseWhatIsOpen();
    /// `colorOf(i)` is the colour of the i-th placement.
    template <class ColorOf>
    void AddSpritesColoured(const Sprite& sprite, std::span<const Affine> placements, const ColorOf& colorOf);
    /// The slot of the texture in the present call, which a change of clip, mask or material, or a fifth texture,
    /// opens anew. Most quads find theirs among the call's first, with nothing changed.
    std::uint8_t SlotFor(const Texture* texture) {
        if (!_stateChanged) {
            const Call& current = _calls.back();
            for (int slot = 0; slot < current.TextureCount; ++slot) {
                if (current.Textures[static_cast<std::size_t>(slot)] == texture) return static_cast<std::uint8_t>(slot);
            }
        }
        return AddSlot(texture);
    }
    std::uint8_t AddSlot(const Texture* texture);
    void OpenCall();
    bool IsOutsideClip(const std::array<Vector2, 4>& corners, float margin = 0) const;
    /// The same for the screen's box from `low` to `high`.
    bool IsOutsideClip(Vector2 low, Vector2 high, float margin = 0) const;
    /// `texelsPerPixel()` is only asked for a quad that is left out but upcoming.
    template <class TexelsPerPixel>
    bool Cull(const Texture* texture, const std::array<Vector2, 4>& corners, const TexelsPerPixel& texelsPerPixel);
    /// The same for a quad that covers the screen's box from `low` to `high`.
    template <class TexelsPerPixel>
    bool Cull(const Texture* texture, Vector2 low, Vector2 high, const TexelsPerPixel& texelsPerPixel);
    /// Whether the present transform neither turns nor skews, so that each side of a cell stays on one line of the
    /// screen.
    bool KeepsUpright() const { return _toScreen.X.y == 0 && _toScreen.Y.x == 0; }
    /// `AddCell` under an upright transform, whose cell lies on the screen from `onScreenLow` to `onScreenHigh`.
    void AddUprightCell(const Texture* texture, Vector2 low, Vector2 high, Vector2 uvLow, Vector2 uvHigh,
                        Vector2 onScreenLow, Vector2 onScreenHigh, const std::array<std::uint8_t, 4>& packed,
                        int plainLevels);
    void NoteDetail(std::uint8_t slot, float texelsPerPixel);
    /// Whether an effect spreads over bounds of its own, and so each vertex has its place in them.
    bool SpreadsOverBounds() const;
    Vector2 PlaceInBounds(Vector2 position) const;
    std::array<std::uint8_t, 4> Pack(Color color) const;
    Vertex* AppendQuad(const Texture* texture, const Rect& area, const UvRect& uv, Color color);
    /// A local rectangle's corners on the screen, under the present transform.
    using ScreenCorners = std::array<Vector2, 4>;
    /// `inSight` when the corners are known to lie inside the screen with no clip open, so that none of them is culled.
    Vertex* AppendQuad(const Texture* texture, const Rect& area, const UvRect& uv, Color color,
                       const ScreenCorners& corners, int plainLevels = 0, bool inSight = false);
    /// The quad that `AppendMesh` would make of the corners, made without its general loops.
    void AppendCorners(const Texture* texture, const std::array<MeshVertex, 4>& corners,
                       const std::array<Vector2, 4>& onScreen, int plainLevels);
    /// Fills a quad's vertices from the corners' places, texture coordinates and packed colours, each asked by corner.
    /// `texelsPerPixel()` is the quad's finest detail, asked only for a mipmapped texture.
    template <class Place, class Uv, class Packed, class Detail>
    void FillCorners(const Texture* texture, const Place& place, const Uv& uv, const Packed& packed,
                     const Detail& texelsPerPixel, const std::array<Vector2, 4>& onScreen, int plainLevels);
    /// With `onScreen` empty, the vertices' positions are taken to the screen here.
    void AppendMesh(const Texture* texture, std::span<const MeshVertex> vertices, std::span<const Vector2> onScreen,
                    std::span<const std::uint16_t> indices);
    /// The two triangles of the quad whose corners begin at that vertex.
    void AppendQuadIndices(std::uint32_t first);
    /// Four corners of one texture and colour, none a glyph: their place on the screen, in the texture and in the
    /// effect's bounds, bottom left first and on round.
    Vertex* AppendPlainQuad(const std::array<Vector2, 4>& positions, const std::array<Vector2, 4>& uvs,
                            const std::array<Vector2, 4>& places, const std::array<std::uint8_t, 4>& packed,
                            std::uint8_t slot);
    Vertex* GrowVertices(std::size_t count);
    std::uint32_t* GrowIndices(std::size_t count);
    void AddGlyphLayer(const Texture& atlas, std::span<const GlyphQuad> glyphs, const Color* color, Vector2 offset,
                       float edge);
    std::uint8_t InnermostMaskBit() const;

    Refilled<Vertex> _vertices;
    Refilled<std::uint32_t> _indices;
    std::vector<Call> _calls;
    std::vector<Clip> _clips;
    std::vector<UpcomingTexture> _upcoming;
    std::vector<const Texture*> _ahead;

    Affine _view;
    Affine _toScreen;
    Material _effect;
    Rect _bounds;
    bool _additive = false;
    Scissor _screen{};
    Scissor _scissor{};
    Stencil _stencil;
    int _maskDepth = 0;
    bool _stateChanged = true;
    /// The two colours that were packed last and what they packed into: most of a frame's quads are of one colour, or
    /// take turns in two, as a board's tinted arrows and their white outlines do. Each begins as a colour of no
    /// opacity, whose bytes are what it packs into.
    struct PackedColor {
        Color Straight{-1, -1, -1, -1};
        bool Additive = false;
        std::array<std::uint8_t, 4> Bytes{};
    };
    mutable std::array<PackedColor, 2> _lastPacked;
    /// The one of them that a colour not among them replaces: the one packed longer ago.
    mutable std::uint8_t _olderPacked = 0;
};

}  // namespace Engine

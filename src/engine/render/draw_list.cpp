/*
 * Gathers what is to be drawn into one array of screen-space vertices, one of indices and a list
 * of calls, where a call holds the material, scissor, stencil and textures for its run of indices.
 * A quad goes through the current transform, is tested against the scissor, gets a texture slot
 * and is then written. The slot comes before the indices, because finding it may open the call
 * that they are counted into. Changes of clip, mask or effect mostly set a flag, and the next slot
 * lookup decides whether a new call is needed. Clips and masks nest, and are closed innermost
 * first.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/render/texture_cache.h"

namespace Engine {

namespace {

// Handed to `SetMaterial` before a veil or the shape of a turned clip is drawn, so that neither
// takes on the material set before it.
const Material Plain;

// The sprite is looked up on the first call and its texture's address is kept from then on. Out of
// line, the check of whether the static is set up is not repeated inside each caller.
[[gnu::noinline]] const Texture* White() {
    static const Texture* const white = Sprite::White().Texture().get();
    return white;
}

// Almost every quad has a texture of its own: the white one is only looked up for the others.
const Texture* OrWhite(const Texture* texture) {
    return texture ? texture : White();
}

// The three shaders named here share calls: moving between them leaves the open call as it is,
// since `SetMaterial` keeps no more of them than whether colours are to be packed as additive. Any
// other shader goes into the call's state and may need the bounds.
bool IsEffect(Shader shader) {
    return shader != Shader::Default && shader != Shader::Additive && shader != Shader::Text;
}

/// Also takes a NaN to 0.
float Saturate(float value) {
    // The test is written so that a NaN fails it. Passed on, a NaN would reach the conversion to a
    // byte, which is undefined for it.
    return value > 0 ? std::min(value, 1.0f) : 0;
}

// Takes values from 0 to 1, as `Saturate` leaves them. The half makes the cut round to nearest:
// 0.5 gives 128, and 1 gives 255.5, which is cut to 255.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(value * 255 + 0.5f);
}

// Clamps before it rounds, so that a value too large for an integer never reaches the conversion.
// A NaN fails the comparison and gives `low`. With a range of 0 to 100, 12.5 gives 13 and 130
// gives 100.
int RoundInto(float value, int low, int high) {
    const float inside =
        value > static_cast<float>(low) ? std::min(value, static_cast<float>(high)) : static_cast<float>(low);
    return static_cast<int>(std::lround(inside));
}

// The order is bottom left, bottom right, top right, top left, as seen before the transform.
// `AppendQuadIndices`, `IsUpright` and the texture coordinates of the quads all count on it.
std::array<Vector2, 4> CornersOf(const Rect& area, const Affine& transform) {
    return {transform.Point(area.Min), transform.Point({area.Max().x, area.Min.y}), transform.Point(area.Max()),
            transform.Point({area.Min.x, area.Max().y})};
}

// A box along the screen's axes. Around a turned quad it is larger than the quad, so culling by it
// may keep a quad that is not seen, but does not drop one that is.
struct Extent {
    Vector2 Low;
    Vector2 High;
};

Extent ExtentOf(const std::array<Vector2, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    return {{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
            {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})}};
}

/// How many texels of a mipmapped texture one pixel of the triangle spans, by the least measure that a rasteriser may
/// take: the largest of the screen's derivatives of the texel coordinates. Levels of detail finer than it gives are
/// never sampled there.
float TexelsPerPixelOf(const Texture* texture, std::array<Vector2, 3> corners, std::array<Vector2, 3> uvs) {
    // Without mipmaps there is no level to choose, so the answer is `Unseen`, which the sprite and
    // glyph paths test for before they note a detail.
    if (!texture || texture->Filter != TextureFilter::Mipmapped) return DrawList::Unseen;
    const Vector2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // For example, 64 by 64 texels over 32 by 32 pixels give edges of (32, 0) and (0, 32), texel
    // edges of (64, 0) and (0, 64) and an area of 1024. The largest term is 64 * 32 = 2048, and
    // 2048 / 1024 is 2 texels per pixel.
    const Vector2 across = corners[1] - corners[0], up = corners[2] - corners[0];
    const Vector2 texelsAcross = (uvs[1] - uvs[0]) * size, texelsUp = (uvs[2] - uvs[0]) * size;
    const float area = across.x * up.y - across.y * up.x;
    // A triangle squeezed to a line covers no pixels and would divide by zero below. A mirrored
    // one has a negative area, so the division takes its size without the sign.
    if (area == 0) return DrawList::Unseen;
    // The derivatives come from the inverse of the edges, whose determinant is the area.
    const float largest = std::max({std::abs(texelsAcross.x * up.y - texelsUp.x * across.y),
                                    std::abs(texelsUp.x * across.x - texelsAcross.x * up.x),
                                    std::abs(texelsAcross.y * up.y - texelsUp.y * across.y),
                                    std::abs(texelsUp.y * across.x - texelsAcross.y * up.x)});
    return largest / std::abs(area);
}

/// The same for a rectangle whose texture coordinates run along its sides, as a sprite's do.
float TexelsPerPixelOf(const Texture* texture, const Rect& area, const UvRect& uv, const Affine& toScreen) {
    if (!texture || texture->Filter != TextureFilter::Mipmapped) return DrawList::Unseen;
    // This is the rectangle's area on the screen. A 2 by 2 rectangle scaled by 16 gives 256 * 4 =
    // 1024; with 64 by 64 texels, `across` and `up` are 128 each, and 128 * 16 / 1024 is 2, the
    // same as the triangles would give.
    const float scale = std::abs(toScreen.Determinant()) * area.Size.x * area.Size.y;
    if (scale == 0) return DrawList::Unseen;
    const float across = std::abs(uv.Right - uv.Left) * static_cast<float>(texture->Width()) * area.Size.y;
    const float up = std::abs(uv.Top - uv.Bottom) * static_cast<float>(texture->Height()) * area.Size.x;
    // The texels across go with the transform's Y axis and those up with its X axis, because
    // inverting a two by two matrix swaps its diagonal terms.
    return std::max(across * std::max(std::abs(toScreen.Y.x), std::abs(toScreen.Y.y)),
                    up * std::max(std::abs(toScreen.X.x), std::abs(toScreen.X.y))) /
           scale;
}

/// As `AddQuad` takes `plainLevels`.
float OverPlainLevels(float texelsPerPixel, int plainLevels) {
    // With no plain levels the measure passes unchanged. Otherwise it is raised to at least that
    // of the given level, so that the quad asks for nothing finer.
    return plainLevels > 0 ? std::max(texelsPerPixel, TexelsPerPixelAtLevel(plainLevels)) : texelsPerPixel;
}

// Two sides are enough to test, as a transformed rectangle is a parallelogram. The tolerance is a
// twentieth of a pixel. A mirrored rectangle passes, but one given a quarter turn does not: its
// bottom side then runs up the screen.
bool IsUpright(const std::array<Vector2, 4>& corners) {
    constexpr float Tolerance = 0.05f;
    return std::abs(corners[0].y - corners[1].y) < Tolerance && std::abs(corners[0].x - corners[3].x) < Tolerance;
}

}  // namespace

void DrawList::Reset(int screenWidth, int screenHeight) {
    _vertices.Clear();
    _indices.Clear();
    _calls.clear();
    _upcoming.clear();
    _ahead.clear();
    _screen = _scissor = {0, 0, screenWidth, screenHeight};
    // With the calls cleared there is no last one to add to. The flag makes `AddSlot` open one
    // before it reads the back of the list.
    _stateChanged = true;
    BeginObject({});
}

// Open clips and masks are closed before the quad is added, or they would cut the veil, which has
// to cover the whole screen from pixel (0, 0) to its top right.
void DrawList::AppendVeil(Color color) {
    BeginObject({});
    CloseWhatIsOpen();
    AddQuad(nullptr, Rect::Between({0, 0}, Vector2(_screen.Right, _screen.Top)), {}, color);
}

// `frame` must be another list: its vertices and indices are read through spans while this list's
// own arrays grow.
void DrawList::AppendFaded(const DrawList& frame, float alpha) {
    const Color ground = frame.Background;
    AppendVeil(ground.WithAlpha(ground.A * alpha));
    // Both counts are taken after the veil, which may have added a quad itself. With 12 vertices
    // already here, the frame's index 5 becomes 17, and its calls' first indices move in the same
    // way.
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.Count());
    const auto firstIndex = static_cast<std::uint32_t>(_indices.Count());
    const std::span<const Vertex> vertices = frame.Vertices();
    const std::span<const std::uint32_t> indices = frame.Indices();
    Vertex* copied = _vertices.Take(vertices.size());
    std::copy(vertices.begin(), vertices.end(), copied);
    // The shapes of a mask draw no colour of their own: they keep theirs, or the mask would fade away.
    std::vector<bool> masks(vertices.size());
    for (const Call& call : frame.Calls()) {
        if (call.Stencil.Written == 0) continue;
        // A call knows its range of indices but not its vertices, so the vertices of a mask are
        // found through the indices that name them.
        for (std::uint32_t index = call.FirstIndex; index < call.FirstIndex + call.IndexCount; ++index)
            masks[indices[index]] = true;
    }
    // As colours are premultiplied, all four channels are scaled alike: at an alpha of 0.5, a
    // channel of 200 becomes 100. An additive colour's alpha byte of 0 stays 0, so it goes on
    // adding light. `alpha` has to lie between 0 and 1 for the results to fit a byte.
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
        if (masks[vertex]) continue;
        for (std::uint8_t& channel : copied[vertex].Color)
            channel = static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * alpha));
    }
    std::uint32_t* indexed = _indices.Take(indices.size());
    for (std::size_t index = 0; index < indices.size(); ++index) indexed[index] = indices[index] + firstVertex;
    // The calls are copied whole and not merged with this list's own. Each keeps its table of
    // textures, so the slot numbers in the copied vertices still hold.
    for (Call call : frame.Calls()) {
        call.FirstIndex += firstIndex;
        _calls.push_back(call);
    }
    // The last call is now one of the frame's, with the frame's scissor, stencil and material. The
    // flag has the next quad compare its state with that call before joining it.
    _stateChanged = true;
}

// Drops all clips and masks at once instead of unwinding them, so a `PopClip` or `EndMask` meant
// for one of them would throw afterwards. The scissor goes back to the whole screen, not to the
// outermost clip's.
void DrawList::CloseWhatIsOpen() {
    SetMaterial(Plain);
    if (_clips.empty() && _maskDepth == 0) return;
    _clips.clear();
    _scissor = _screen;
    _stencil = {};
    _maskDepth = 0;
    _stateChanged = true;
}

void DrawList::SetMaterial(const Material& material, const Rect& bounds) {
    // Additive drawing lives in the packed colours and not in the call, so additive and ordinary
    // quads can share one. It is set before the early return, because it matters to plain
    // materials too.
    _additive = material.Shader == Shader::Additive;
    if (!IsEffect(material.Shader)) {
        if (IsEffect(_effect.Shader)) {
            _effect = {};
            _stateChanged = true;
        }
        return;
    }
    const Material::Values& values = material.Properties();
    const bool hasOwnArea = values.RectSize.x > 0 && values.RectSize.y > 0;
    // A material with an area of its own spreads its effect over that, and otherwise over the
    // bounds of what is drawn. The bounds are no part of the call: they are worked into the
    // vertices, so two sprites with equal materials can share a call though their bounds differ.
    _bounds = hasOwnArea ? Rect{values.RectMin, values.RectSize} : bounds;
    _effect = material;
    _stateChanged = true;
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const UvRect& uv, Color color, int plainLevels) {
    AppendQuad(texture, area, uv, color, CornersOf(area, _toScreen), plainLevels);
}

void DrawList::AddQuad(const Texture* texture, const std::array<MeshVertex, 4>& corners, int plainLevels) {
    std::array<Vector2, 4> onScreen;
    std::ranges::transform(corners, onScreen.begin(),
                           [this](auto& corner) { return _toScreen.Point(corner.Position); });
    // Asked for only when the quad just misses a clip. The triangle of corners 0, 1 and 3 holds
    // the two sides that meet at the first corner, enough for a texture that is merely noted as
    // upcoming.
    const auto texelsPerPixel = [&] {
        return OverPlainLevels(TexelsPerPixelOf(texture, {onScreen[0], onScreen[1], onScreen[3]},
                                                {corners[0].Uv, corners[1].Uv, corners[3].Uv}),
                               plainLevels);
    };
    if (!Cull(texture, onScreen, texelsPerPixel)) AppendCorners(texture, corners, onScreen, plainLevels);
}

// An interface's images are drawn as such quads, most of them in one colour.
void DrawList::AppendCorners(const Texture* texture, const std::array<MeshVertex, 4>& corners,
                             const std::array<Vector2, 4>& onScreen, int plainLevels) {
    // Colours of the same bits pack alike; comparing bits is cheaper than comparing numbers.
    const auto sameBits = [&corners](std::size_t corner) {
        using Bits = std::array<std::uint32_t, 4>;
        // Zeros of opposite sign count as different here. That costs some extra packing and
        // changes no colour.
        return std::bit_cast<Bits>(corners[corner].Color) == std::bit_cast<Bits>(corners[0].Color);
    };
    const bool oneColor = sameBits(1) && sameBits(2) && sameBits(3);
    const std::array packed = Pack(corners[0].Color);
    FillCorners(
        texture, [&](std::size_t corner) { return corners[corner].Position; },
        [&](std::size_t corner) { return corners[corner].Uv; },
        [&](std::size_t corner) { return oneColor ? packed : Pack(corners[corner].Color); },
        [&] {
            // The finer of its two triangles, which may differ where the corners are not a parallelogram.
            return std::min(TexelsPerPixelOf(texture, {onScreen[0], onScreen[1], onScreen[2]},
                                             {corners[0].Uv, corners[1].Uv, corners[2].Uv}),
                            TexelsPerPixelOf(texture, {onScreen[0], onScreen[2], onScreen[3]},
                                             {corners[0].Uv, corners[2].Uv, corners[3].Uv}));
        },
        onScreen, plainLevels);
}

// Made within each caller, so that the corners that it is handed go straight into the vertices rather than through
// arrays on the stack.
[[gnu::always_inline]] inline DrawList::Vertex* DrawList::AppendPlainQuad(const std::array<Vector2, 4>& positions,
                                                                          const std::array<Vector2, 4>& uvs,
                                                                          const std::array<Vector2, 4>& places,
                                                                          const std::array<std::uint8_t, 4>& packed,
                                                                          std::uint8_t slot) {
    // `positions` are on the screen and `places` within an effect's bounds. The count is read
    // before the array grows, as it is the index of the first new vertex. The caller must have
    // found `slot` already, so that the indices are counted into the right call.
    const auto first = static_cast<std::uint32_t>(_vertices.Count());
    Vertex* quad = GrowVertices(4);
    for (std::size_t corner = 0; corner < 4; ++corner) {
        Vertex& vertex = quad[corner];
        vertex.Position = positions[corner];
        vertex.Uv = uvs[corner];
        vertex.Detail = places[corner];
        vertex.Color = packed;
        vertex.TextureSlot = slot;
        vertex.IsGlyph = 0;
        // `Fingerprint` hashes the vertices' raw bytes, so leftover values here would make equal
        // frames look different.
        vertex.Padding = 0;
    }
    AppendQuadIndices(first);
    return quad;
}

// Most of an interface stands upright: its cells' corners on the screen are then four numbers, and their box is found
// without comparing corners.
void DrawList::AddUprightCell(const Texture* texture, Vector2 low, Vector2 high, Vector2 uvLow, Vector2 uvHigh,
                              Vector2 onScreenLow, Vector2 onScreenHigh, const std::array<std::uint8_t, 4>& packed,
                              int plainLevels) {
    // A mirroring transform swaps low and high: scaled by -2, a cell from 0 to 10 runs from 0 to
    // -20. The box for culling is sorted, but the vertices below keep the unsorted corners, so
    // that the texture is mirrored along with the cell.
    const Vector2 screenMin{std::min(onScreenLow.x, onScreenHigh.x), std::min(onScreenLow.y, onScreenHigh.y)};
    const Vector2 screenMax{std::max(onScreenLow.x, onScreenHigh.x), std::max(onScreenLow.y, onScreenHigh.y)};
    const auto detail = [&] {
        return OverPlainLevels(
            TexelsPerPixelOf(texture, Rect::Between(low, high),
                             {.Left = uvLow.x, .Bottom = uvLow.y, .Right = uvHigh.x, .Top = uvHigh.y}, _toScreen),
            plainLevels);
    };
    if (Cull(texture, screenMin, screenMax, detail)) return;
    const std::uint8_t slot = SlotFor(OrWhite(texture));
    const bool spread = SpreadsOverBounds();
    const Vector2 placeLow = spread ? PlaceInBounds(low) : Vector2(0.5f);
    const Vector2 placeHigh = spread ? PlaceInBounds(high) : Vector2(0.5f);
    // Corners run bottom left, bottom right, top right, top left, as `AddQuad` takes them.
    AppendPlainQuad({onScreenLow, {onScreenHigh.x, onScreenLow.y}, onScreenHigh, {onScreenLow.x, onScreenHigh.y}},
                    {uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}},
                    {placeLow, {placeHigh.x, placeLow.y}, placeHigh, {placeLow.x, placeHigh.y}}, packed, slot);
    if (!texture || texture->Filter != TextureFilter::Mipmapped) return;
    NoteDetail(slot, detail());
}

void DrawList::AddSlices(const Texture* texture, const std::array<Vector2, 4>& stops, const std::array<Vector2, 4>& uvs,
                         Color color, int centrePlainLevels) {
    // The four stops cut each axis into three bands, which makes nine cells. Stops of 0, 10, 90
    // and 100 give bands 10, 80 and 10 wide, with the x of a stop cutting columns and its y
    // cutting rows.
    const bool upright = KeepsUpright();
    std::array<float, 4> xs{}, ys{};
    if (upright) {
        // Each stop is placed once and used by the cells on both sides of it, so neighbours meet
        // at exactly the same number and leave no seam.
        for (std::size_t stop = 0; stop < 4; ++stop) {
            xs[stop] = _toScreen.X.x * stops[stop].x + _toScreen.Origin.x;
            ys[stop] = _toScreen.Y.y * stops[stop].y + _toScreen.Origin.y;
        }
    }
    const std::array packed = Pack(color);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // A border of no width gives two equal stops and so an empty cell, which is left out,
            // as is one whose stops have crossed.
            if (stops[column + 1].x <= stops[column].x || stops[row + 1].y <= stops[row].y) continue;
            const Vector2 low{stops[column].x, stops[row].y}, high{stops[column + 1].x, stops[row + 1].y};
            const Vector2 uvLow{uvs[column].x, uvs[row].y}, uvHigh{uvs[column + 1].x, uvs[row + 1].y};
            // Only the middle cell may do without the finest levels; the borders and corners ask
            // for their full detail.
            const int plainLevels = row == 1 && column == 1 ? centrePlainLevels : 0;
            if (upright) {
                AddUprightCell(texture, low, high, uvLow, uvHigh, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                               packed, plainLevels);
            } else {
                AddCell(texture, low, high, uvLow, uvHigh, color, plainLevels);
            }
        }
    }
}

void DrawList::AddCell(const Texture* texture, Vector2 low, Vector2 high, Vector2 uvLow, Vector2 uvHigh, Color color,
                       int plainLevels) {
    // Upright, the terms that cross the axes are zeros: left out, they change no place, but for the sign of a zero.
    if (KeepsUpright()) {
        const Affine& toScreen = _toScreen;
        return AddUprightCell(texture, low, high, uvLow, uvHigh,
                              {toScreen.X.x * low.x + toScreen.Origin.x, toScreen.Y.y * low.y + toScreen.Origin.y},
                              {toScreen.X.x * high.x + toScreen.Origin.x, toScreen.Y.y * high.y + toScreen.Origin.y},
                              Pack(color), plainLevels);
    }
    // Corners run bottom left, bottom right, top right, top left, as `AddQuad` takes them.
    const std::array<Vector2, 4> places{low, {high.x, low.y}, high, {low.x, high.y}};
    const std::array<Vector2, 4> uvs{uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}};
    std::array<Vector2, 4> onScreen;
    std::ranges::transform(places, onScreen.begin(), [this](Vector2 place) { return _toScreen.Point(place); });
    // A rectangle stays a parallelogram under the transform, so both its triangles want the same detail: it is
    // reckoned once, from the rectangle and the transform, as a sprite's is.
    const auto detail = [&] {
        return TexelsPerPixelOf(texture, Rect::Between(low, high),
                                {.Left = uvLow.x, .Bottom = uvLow.y, .Right = uvHigh.x, .Top = uvHigh.y}, _toScreen);
    };
    // The floor of `plainLevels` is applied here for culling alone. `FillCorners` is handed the
    // bare measure and applies the floor itself.
    if (Cull(texture, onScreen, [&] { return OverPlainLevels(detail(), plainLevels); })) return;
    const std::array packed = Pack(color);
    FillCorners(
        texture, [&](std::size_t corner) { return places[corner]; }, [&](std::size_t corner) { return uvs[corner]; },
        [&](std::size_t) { return packed; }, detail, onScreen, plainLevels);
}

template <class Place, class Uv, class Packed, class Detail>
void DrawList::FillCorners(const Texture* texture, const Place& place, const Uv& uv, const Packed& packed,
                           const Detail& texelsPerPixel, const std::array<Vector2, 4>& onScreen, int plainLevels) {
    // The callables take a corner's number from 0 to 3 and are asked as the vertex is written.
    // `texelsPerPixel` is called only for a mipmapped texture.
    const std::uint8_t slot = SlotFor(OrWhite(texture));
    const auto first = static_cast<std::uint32_t>(_vertices.Count());
    Vertex* quad = GrowVertices(4);
    const bool spread = SpreadsOverBounds();
    for (std::size_t corner = 0; corner < 4; ++corner) {
        Vertex& vertex = quad[corner];
        vertex.Position = onScreen[corner];
        vertex.Uv = uv(corner);
        vertex.Detail = spread ? PlaceInBounds(place(corner)) : Vector2(0.5f);
        vertex.Color = packed(corner);
        vertex.TextureSlot = slot;
        vertex.IsGlyph = 0;
        vertex.Padding = 0;
    }
    AppendQuadIndices(first);
    if (!texture || texture->Filter != TextureFilter::Mipmapped) return;
    NoteDetail(slot, OverPlainLevels(texelsPerPixel(), plainLevels));
}

void DrawList::AddMesh(const Texture* texture, std::span<const MeshVertex> vertices,
                       std::span<const std::uint16_t> indices) {
    // An empty list has to leave first, because the largest of no indices is undefined. The checks
    // come before anything is added, so a mesh that is refused leaves the list unchanged.
    if (indices.empty()) return;
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size())
        throw std::out_of_range("The mesh's indices are not triangles of its vertices");
    AppendMesh(texture, vertices, {}, indices);
}

void DrawList::AppendMesh(const Texture* texture, std::span<const MeshVertex> vertices,
                          std::span<const Vector2> onScreen, std::span<const std::uint16_t> indices) {
    // `onScreen` is either empty, and the vertices are then transformed here, or holds a place for
    // each vertex. The indices must have been checked, and nothing is culled.
    const std::uint8_t slot = SlotFor(OrWhite(texture));
    const auto first = static_cast<std::uint32_t>(_vertices.Count());
    Vertex* added = GrowVertices(vertices.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const MeshVertex& vertex = vertices[index];
        Vertex& drawn = added[index];
        drawn.Position = onScreen.empty() ? _toScreen.Point(vertex.Position) : onScreen[index];
        drawn.Uv = vertex.Uv;
        drawn.Detail = PlaceInBounds(vertex.Position);
        drawn.Color = Pack(vertex.Color);
        drawn.TextureSlot = slot;
        drawn.IsGlyph = 0;
        drawn.Padding = 0;
    }
    std::uint32_t* listed = GrowIndices(indices.size());
    // A mesh's indices count from its own first vertex: with 100 vertices listed before it, its
    // index 3 becomes 103.
    for (std::size_t index = 0; index < indices.size(); ++index) listed[index] = first + indices[index];
    _calls.back().IndexCount += static_cast<std::uint32_t>(indices.size());
    if (!texture || texture->Filter != TextureFilter::Mipmapped) return;
    // Triangles of one mesh may stretch the texture differently, so each is measured by itself,
    // from the screen positions just written.
    for (std::size_t index = 0; index < indices.size(); index += 3) {
        const Vertex* corner[] = {&_vertices[first + indices[index]], &_vertices[first + indices[index + 1]],
                                  &_vertices[first + indices[index + 2]]};
        NoteDetail(slot, TexelsPerPixelOf(texture, {corner[0]->Position, corner[1]->Position, corner[2]->Position},
                                          {corner[0]->Uv, corner[1]->Uv, corner[2]->Uv}));
    }
}

// The two triangles share the diagonal from bottom left to top right: a quad at vertex 8 gives 8,
// 9, 10 and 8, 10, 11. `AppendCorners` measures detail along the same split.
void DrawList::AppendQuadIndices(std::uint32_t first) {
    std::uint32_t* index = GrowIndices(6);
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first;
    index[4] = first + 2;
    index[5] = first + 3;
    _calls.back().IndexCount += 6;
}

// Vertices are filled where they lie: one made aside and copied in would be read back before its bytes had all been
// stored, which stalls the processor at every vertex.
DrawList::Vertex* DrawList::GrowVertices(std::size_t count) {
    return _vertices.Take(count);
}

std::uint32_t* DrawList::GrowIndices(std::size_t count) {
    return _indices.Take(count);
}

void DrawList::AddPlacedSprite(const Sprite& sprite, const Affine& placement, Color color, const Material& material) {
    SetTransform(placement);
    const SpriteFrame& frame = sprite.Frame();
    const Rect area = frame.Bounds();
    const ScreenCorners corners = CornersOf(area, _toScreen);
    // Most of a large board lies outside the view; its quads are culled whole. Inside a clip, one that only just
    // misses it still has its texture noted as upcoming.
    const bool inSight = _clips.empty();
    // Tested before the material is set, so that a sprite out of view does not disturb the state.
    // `AppendQuad` is then told not to test again.
    if (inSight && IsOutsideClip(corners)) return;
    SetMaterial(material, area);
    AppendQuad(frame.Texture.get(), area, frame.Uv(), color, corners, 0, inSight);
}

// A wave of thousands of copies of one sprite: each needs only its corners, its detail and its vertices. Inside a
// clip, where a copy just out of it is noted as upcoming, or where the copies carry their place in an effect's bounds,
// each is listed the long way.
void DrawList::AddSprites(const Sprite& sprite, std::span<const Affine> placements, Color color) {
    AddSpritesColoured(sprite, placements, [color](std::size_t) { return color; });
}

// The spans are read in step, so `colors` must be at least as long as `placements`.
void DrawList::AddSprites(const Sprite& sprite, std::span<const Affine> placements, std::span<const Color> colors) {
    AddSpritesColoured(sprite, placements, [colors](std::size_t index) { return colors[index]; });
}

template <class ColorOf>
void DrawList::AddSpritesColoured(const Sprite& sprite, std::span<const Affine> placements, const ColorOf& colorOf) {
    const Rect area = sprite.Bounds();
    const SpriteFrame& frame = sprite.Frame();
    const Texture* texture = frame.Texture.get();
    const UvRect uv = frame.Uv();
    // While a mask's shape is drawn, copies go the long way too: there a transparent copy still
    // counts as part of the shape, whereas the quick loop skips it.
    if (!_clips.empty() || SpreadsOverBounds() || _stencil.Written != 0) {
        for (std::size_t index = 0; index < placements.size(); ++index) {
            const Affine& placement = placements[index];
            if (placement.Determinant() == 0) continue;
            SetTransform(placement);
            const ScreenCorners corners = CornersOf(area, _toScreen);
            const bool inSight = _clips.empty();
            if (!inSight || !IsOutsideClip(corners)) AppendQuad(texture, area, uv, colorOf(index), corners, 0, inSight);
        }
        return;
    }
    const bool isMipmapped = texture && texture->Filter == TextureFilter::Mipmapped;
    const Vector2 uvs[] = {{uv.Left, uv.Bottom}, {uv.Right, uv.Bottom}, {uv.Right, uv.Top}, {uv.Left, uv.Top}};
    // Negative until a copy is found to be in view, so a wave wholly outside it opens no call and
    // notes no texture as drawn.
    int slot = -1;
    for (std::size_t index = 0; index < placements.size(); ++index) {
        const Affine& placement = placements[index];
        const Color color = colorOf(index);
        if (color.A <= 0 || placement.Determinant() == 0) continue;
        SetTransform(placement);
        const ScreenCorners corners = CornersOf(area, _toScreen);
        if (IsOutsideClip(corners)) continue;
        // Nothing in the loop changes the call, so the texture keeps the slot that the first copy found for it.
        if (slot < 0) slot = SlotFor(OrWhite(texture));
        if (isMipmapped) NoteDetail(static_cast<std::uint8_t>(slot), TexelsPerPixelOf(texture, area, uv, _toScreen));
        const std::array packed = Pack(color);
        const auto first = static_cast<std::uint32_t>(_vertices.Count());
        Vertex* quad = GrowVertices(4);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            Vertex& vertex = quad[corner];
            vertex.Position = corners[corner];
            vertex.Uv = uvs[corner];
            vertex.Detail = Vector2(0.5f);
            vertex.Color = packed;
            vertex.TextureSlot = static_cast<std::uint8_t>(slot);
            vertex.IsGlyph = 0;
            vertex.Padding = 0;
        }
        AppendQuadIndices(first);
    }
}

/// With a `color`, the glyphs only keep their own alpha. Each glyph is listed as `AppendQuad` would list it, with its
/// edge in place of a place in bounds; a label's glyphs share their atlas, so its slot is found once for the layer.
void DrawList::AddGlyphLayer(const Texture& atlas, std::span<const GlyphQuad> glyphs, const Color* color,
                             Vector2 offset, float edge) {
    const bool isMipmapped = atlas.Filter == TextureFilter::Mipmapped;
    int slot = -1;
    for (const GlyphQuad& glyph : glyphs) {
        // A layer's colour replaces the glyph's own but is scaled by the glyph's alpha, so that
        // fading letters fade here as well: 0.8 and 0.5 give 0.4.
        const Color shade = color ? color->WithAlpha(color->A * glyph.Color.A) : glyph.Color;
        if (shade.A <= 0 && _stencil.Written == 0) continue;
        // The offset is added before the transform, so it turns and scales with the label.
        const Rect area{glyph.Area.Min + offset, glyph.Area.Size};
        const ScreenCorners corners = CornersOf(area, _toScreen);
        const float texelsPerPixel = isMipmapped ? TexelsPerPixelOf(&atlas, area, glyph.Uv, _toScreen) : Unseen;
        if (Cull(&atlas, corners, [texelsPerPixel] { return texelsPerPixel; })) continue;
        // Nothing in the loop changes the call, so the atlas keeps the slot that the first glyph found for it.
        if (slot < 0) slot = SlotFor(&atlas);
        if (texelsPerPixel != Unseen) NoteDetail(static_cast<std::uint8_t>(slot), texelsPerPixel);
        const std::array packed = Pack(shade);
        const UvRect& uv = glyph.Uv;
        const Vector2 uvs[] = {{uv.Left, uv.Bottom}, {uv.Right, uv.Bottom}, {uv.Right, uv.Top}, {uv.Left, uv.Top}};
        const auto first = static_cast<std::uint32_t>(_vertices.Count());
        Vertex* quad = GrowVertices(4);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            Vertex& vertex = quad[corner];
            vertex.Position = corners[corner];
            vertex.Uv = uvs[corner];
            // `Detail` has two meanings, told apart by `IsGlyph`: the edge for a glyph, the place
            // in bounds for anything else.
            vertex.Detail = {edge, 0};
            vertex.Color = packed;
            vertex.TextureSlot = static_cast<std::uint8_t>(slot);
            vertex.IsGlyph = 1;
            vertex.Padding = 0;
        }
        AppendQuadIndices(first);
    }
}

void DrawList::PushClip(const Rect& area) {
    const std::array corners = CornersOf(area, _toScreen);
    const Scissor outer = _scissor;
    const bool usesMask = !IsUpright(corners);
    const auto [low, high] = ExtentOf(corners);
    // Clamping to the outer scissor means that a nested clip can only shrink what is visible.
    // Inside 0 to 100, an area from 80 to 130 becomes 80 to 100, and one wholly to the right
    // becomes 100 to 100, which culls everything.
    _scissor = {RoundInto(low.x, outer.Left, outer.Right), RoundInto(low.y, outer.Bottom, outer.Top),
                RoundInto(high.x, outer.Left, outer.Right), RoundInto(high.y, outer.Bottom, outer.Top)};
    _stateChanged = true;
    // The scissor can only cut along the screen's axes, so a turned clip also draws its rectangle
    // as a mask. The narrowed scissor is already set by then and bounds the mask as well.
    if (usesMask) {
        SetMaterial(Plain);
        BeginMask();
        AddQuad(nullptr, area, {}, {1, 1, 1, 1});
        UseMask();
    }
    _clips.push_back({outer, usesMask});
}

// The outer scissor was saved whole and is put back as it was. A mask begun inside the clip must
// be ended first, since `EndMask` acts on whichever is innermost.
void DrawList::PopClip() {
    if (_clips.empty()) throw std::logic_error("There is no clip to pop");
    const Clip clip = _clips.back();
    _clips.pop_back();
    if (clip.UsesMask) EndMask();
    _scissor = clip.Outer;
    _stateChanged = true;
}

// Each depth of nesting has one stencil bit, so an inverted mask is only another expected value.
void DrawList::BeginMask() {
    if (_maskDepth == MaxMaskDepth) throw std::logic_error("Masks are nested too deeply");
    ++_maskDepth;
    _stencil.Written = InnermostMaskBit();
    // Opened at once rather than through the flag, as the call has to carry the bit to clear. An
    // earlier mask of the same depth used that bit, and its shapes would otherwise show through.
    // This holds even if the new mask turns out to have no shapes.
    OpenCall();
    _calls.back().ClearedStencil = InnermostMaskBit();
}

// Ends the drawing of shapes and begins that of what they mask. For a second mask inside a first,
// the tested bits become 1 | 2 = 3; the expected ones become 3 as well, or stay 1 when inverted.
void DrawList::UseMask(bool inverted) {
    _stencil.Written = 0;
    _stencil.Tested |= InnermostMaskBit();
    if (!inverted) _stencil.Expected |= InnermostMaskBit();
    _stateChanged = true;
}

void DrawList::EndMask() {
    // One less than the innermost bit is all the bits below it: at depth 3, 4 - 1 = 3 keeps the
    // two outer masks. It must be found before the depth goes down.
    const auto outerBits = static_cast<std::uint8_t>(InnermostMaskBit() - 1);
    _stencil.Written = 0;
    _stencil.Tested &= outerBits;
    _stencil.Expected &= outerBits;
    --_maskDepth;
    _stateChanged = true;
}

std::size_t DrawList::Fingerprint() const {
    std::size_t fingerprint = 0;
    // Each step multiplies what came before by 31, so the same parts in another order give another
    // result. Overflow simply wraps, as the number is unsigned.
    const auto mix = [&fingerprint](const auto* items, std::size_t count = 1) {
        const std::string_view bytes(reinterpret_cast<const char*>(items), count * sizeof *items);
        fingerprint = fingerprint * 31 + std::hash<std::string_view>()(bytes);
    };
    mix(&Background);
    mix(Vertices().data(), Vertices().size());
    mix(Indices().data(), Indices().size());
    for (const Call& call : _calls) {
        mix(&call.Material.Shader);
        mix(&call.Material.Properties());
        mix(&call.Scissor);
        mix(&call.Stencil);
        mix(&call.IndexCount);
        // Textures count by version and not by address, so one whose version has changed alters
        // the result even where the geometry stays the same. Empty slots count as 0.
        for (const Texture* texture : call.Textures)
            fingerprint = fingerprint * 31 + (texture ? texture->Version() : 0);
    }
    return fingerprint;
}

// Depth 1 has bit 1, depth 2 has 2 and depth 3 has 4. At depth 0 the shift would be by -1, which
// is undefined, hence the exception.
std::uint8_t DrawList::InnermostMaskBit() const {
    if (_maskDepth == 0) throw std::logic_error("No mask was begun");
    return static_cast<std::uint8_t>(1 << (_maskDepth - 1));
}

std::uint8_t DrawList::AddSlot(const Texture* texture) {
    // The state is compared rather than trusted to have changed: a clip pushed and popped with
    // nothing drawn between leaves it as it was, and the last call goes on.
    if (std::exchange(_stateChanged, false)) {
        const Call* last = _calls.empty() ? nullptr : &_calls.back();
        if (!last || last->Scissor != _scissor || last->Stencil != _stencil || last->Material != _effect) OpenCall();
    }
    const Call& current = _calls.back();
    for (int slot = 0; slot < current.TextureCount; ++slot) {
        if (current.Textures[static_cast<std::size_t>(slot)] == texture) return static_cast<std::uint8_t>(slot);
    }
    // A call whose slots are all taken is followed by another in the same state, where this
    // texture gets slot 0.
    if (current.TextureCount == TexturesPerCall) OpenCall();
    texture->NoteDrawn();
    // Fetched anew, because opening a call may move the list and leave `current` dangling.
    Call& call = _calls.back();
    call.Textures[static_cast<std::size_t>(call.TextureCount)] = texture;
    return static_cast<std::uint8_t>(call.TextureCount++);
}

void DrawList::AddAhead(const Texture& texture) {
    texture.NoteDrawn();
    _ahead.push_back(&texture);
}

// The call's range starts at the present count of indices, so it must be opened before the indices
// that belong to it are added.
void DrawList::OpenCall() {
    _calls.push_back({.Material = _effect,
                      .Scissor = _scissor,
                      .Stencil = _stencil,
                      .FirstIndex = static_cast<std::uint32_t>(_indices.Count())});
}

bool DrawList::IsOutsideClip(const std::array<Vector2, 4>& corners, float margin) const {
    const auto [low, high] = ExtentOf(corners);
    return IsOutsideClip(low, high, margin);
}

bool DrawList::IsOutsideClip(Vector2 low, Vector2 high, float margin) const {
    // A margin widens the box, so fewer quads count as outside. A box that merely touches an edge
    // is outside, which is what lets an empty scissor reject everything.
    low -= margin;
    high += margin;
    return high.x <= static_cast<float>(_scissor.Left) || low.x >= static_cast<float>(_scissor.Right) ||
           high.y <= static_cast<float>(_scissor.Bottom) || low.y >= static_cast<float>(_scissor.Top);
}

template <class TexelsPerPixel>
bool DrawList::Cull(const Texture* texture, const std::array<Vector2, 4>& corners,
                    const TexelsPerPixel& texelsPerPixel) {
    const auto [low, high] = ExtentOf(corners);
    return Cull(texture, low, high, texelsPerPixel);
}

/// Whether a quad can be left out. One that only just misses a clip has its texture noted as upcoming.
template <class TexelsPerPixel>
bool DrawList::Cull(const Texture* texture, Vector2 low, Vector2 high, const TexelsPerPixel& texelsPerPixel) {
    if (!IsOutsideClip(low, high)) return false;
    // A tenth of the screen's height: 108 pixels on a screen 1080 high. Only quads inside a clip
    // are noted this way; with no clip open, one off the screen is simply dropped.
    const float nearby = static_cast<float>(_screen.Top) / 10;
    if (texture && !_clips.empty() && !IsOutsideClip(low, high, nearby)) {
        texture->NoteDrawn();
        _upcoming.push_back({texture, texelsPerPixel()});
    }
    return true;
}

// The smallest measure is the finest detail that any quad of the call wants from that slot. It
// goes to the last call, so it must follow the lookup of the slot with no other call opened
// between.
void DrawList::NoteDetail(std::uint8_t slot, float texelsPerPixel) {
    float& fewest = _calls.back().TexelsPerPixel[slot];
    fewest = std::min(fewest, texelsPerPixel);
}

// Bounds without width or height are ruled out here, as `PlaceInBounds` divides by both.
bool DrawList::SpreadsOverBounds() const {
    return IsEffect(_effect.Shader) && _bounds.Size.x != 0 && _bounds.Size.y != 0;
}

Vector2 DrawList::PlaceInBounds(Vector2 position) const {
    if (!SpreadsOverBounds()) return {0.5f, 0.5f};
    // Bounds from (10, 10) of size (20, 40) take (15, 30) to (0.25, 0.5). A position outside them
    // gives a place below 0 or above 1, as nothing is clamped.
    return (position - _bounds.Min) / _bounds.Size;
}

// Colours are premultiplied, so light that adds is just colour that covers nothing.
std::array<std::uint8_t, 4> DrawList::Pack(Color color) const {
    // Returned ahead of the remembered colours, which are not told apart by stencil.
    if (_stencil.Written != 0) return {255, 255, 255, 255};
    // Two colours are remembered, so that runs alternating between a pair need no packing. A hit
    // does not change which one goes next: after A, B and A again, a new colour replaces A. The
    // method is const but writes here, so two threads must not pack through one list at once.
    for (const PackedColor& last : _lastPacked) {
        if (color == last.Straight && _additive == last.Additive) return last.Bytes;
    }
    PackedColor& replaced = _lastPacked[_olderPacked];
    _olderPacked ^= 1;
    // Each channel is clamped and then multiplied by alpha: full red at an alpha of 0.5 becomes
    // (128, 0, 0, 128), or (128, 0, 0, 0) when additive.
    const float alpha = Saturate(color.A);
    replaced = {color,
                _additive,
                {ToByte(Saturate(color.R) * alpha), ToByte(Saturate(color.G) * alpha),
                 ToByte(Saturate(color.B) * alpha), ToByte(_additive ? 0 : alpha)}};
    return replaced.Bytes;
}

DrawList::Vertex* DrawList::AppendQuad(const Texture* texture, const Rect& area, const UvRect& uv, Color color) {
    return AppendQuad(texture, area, uv, color, CornersOf(area, _toScreen));
}

/// The quad's four vertices, or null when it would not be seen.
DrawList::Vertex* DrawList::AppendQuad(const Texture* texture, const Rect& area, const UvRect& uv, Color color,
                                       const ScreenCorners& corners, int plainLevels, bool inSight) {
    // A transparent quad shows nothing, but while a mask is being drawn it still marks the stencil
    // and has to stay.
    if (color.A <= 0 && _stencil.Written == 0) return nullptr;
    const float texelsPerPixel = OverPlainLevels(TexelsPerPixelOf(texture, area, uv, _toScreen), plainLevels);
    // `inSight` says that the caller has already tested these corners against the scissor. The
    // measure is taken beforehand because culling may note it too.
    if (!inSight && Cull(texture, corners, [texelsPerPixel] { return texelsPerPixel; })) return nullptr;
    const std::uint8_t slot = SlotFor(OrWhite(texture));
    if (texelsPerPixel != Unseen) NoteDetail(slot, texelsPerPixel);
    const std::array packed = Pack(color);
    const bool spread = SpreadsOverBounds();
    const Vector2 low = spread ? PlaceInBounds(area.Min) : Vector2(0.5f);
    const Vector2 high = spread ? PlaceInBounds(area.Max()) : Vector2(0.5f);
    return AppendPlainQuad(corners,
                           {Vector2{uv.Left, uv.Bottom}, {uv.Right, uv.Bottom}, {uv.Right, uv.Top}, {uv.Left, uv.Top}},
                           {low, {high.x, low.y}, high, {low.x, high.y}}, packed, slot);
}

}  // namespace Engine

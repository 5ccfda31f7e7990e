/*
 * Turns an image's sprite, colour and fill settings into cells, quads or tiles on a draw list.
 * `DrawShape` sets the node's transform and builds a short-lived painter, which holds the drawn
 * area as a low and a high stop on each axis. A straight fill moves one of those stops first, so
 * slices, tiles and plain cells draw from the shortened span, while a partial radial fill takes a
 * path of its own. `OpaqueCells` starts from the same drawn area but reads the texture's pixels.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// A line across the image, and the texture coordinate on it.
struct Stop {
    float Position;
    float Uv;
};

// Position and texture coordinate move by the same share, so a shortened picture is uncovered, not
// squeezed: a quarter of the way from {0, 0} to {200, 1} is {50, 0.25}.
Stop Between(Stop from, Stop to, float share) {
    return {std::lerp(from.Position, to.Position, share), std::lerp(from.Uv, to.Uv, share)};
}

// Draws one image in one colour.
class ImagePainter {
public:
    ImagePainter(const Image& image, DrawList& list, Color color)
        : _image(image), _list(list), _color(color), _area(image.DrawnArea()) {
        const UvRect uv = image.Sprite ? image.Sprite.Frame().Uv() : UvRect{};
        _texture = image.Sprite ? image.Sprite.Texture().get() : nullptr;
        // Index 0 is the x axis and index 1 the y axis, here and wherever an `axis` is passed.
        _low = {Stop{_area.Min.x, uv.Left}, Stop{_area.Min.y, uv.Bottom}};
        _high = {Stop{_area.Max().x, uv.Right}, Stop{_area.Max().y, uv.Top}};
    }

    void Paint() {
        const float amount = _image.FillMethod == FillMethod::None ? 1 : std::min(_image.FillAmount, 1.f);
        // The negated comparison also turns away an amount that is not a number. Empty areas must
        // end here, since `At` divides by the width and height.
        if (!(amount > 0) || _area.Width() <= 0 || _area.Height() <= 0) return;
        _list.SetMaterial(_image.Material, _area);
        if (amount < 1 && _image.FillMethod == FillMethod::Radial) return PaintSector(amount);

        const bool sliced = _image.Sprite && _image.Type == ImageType::Sliced;
        const int axis = _image.FillMethod == FillMethod::Horizontal ? 0 : 1;
        if (amount < 1 && sliced) ShortenSliced(axis, amount);
        if (amount < 1 && !sliced) Shorten(axis, amount);
        if (sliced) return PaintSlices();
        if (_image.Sprite && _image.Type == ImageType::Tiled) return PaintTiles();
        PaintCell(_low[0], _high[0], _low[1], _high[1]);
    }

private:
    // Pulls one end towards the other. With x from 0 to 200 and an amount of 0.25, the high stop
    // comes to 50; reversed, the low stop goes to 150.
    void Shorten(int axis, float amount) {
        Stop& moving = _image.FillReversed ? _low[axis] : _high[axis];
        moving = Between(_image.FillReversed ? _high[axis] : _low[axis], moving, amount);
    }

    // A sliced shape that fills shortens as a whole, its ends kept, down to the length of its two ends; shorter than
    // that it is cut, so that what it shows keeps within the shape it fills, as a bar's fill within the bar's round
    // end.
    void ShortenSliced(int axis, float amount) {
        // Only the position of the moving end changes: its texture coordinate stays, so the slices
        // still show the whole sprite. For a length of 200 with ends of 40 together, an amount of
        // 0.5 keeps 100 and cuts nothing; 0.1 shows 20, so the shape is laid out at 40 and cut at
        // 20.
        const bool reversed = _image.FillReversed;
        const Stop fixed = reversed ? _high[axis] : _low[axis];
        Stop& moving = reversed ? _low[axis] : _high[axis];
        const float full = Length(axis);
        const float shown = full * amount;
        const float kept = std::min(full, std::max(shown, EndsLength(axis)));
        moving.Position = fixed.Position + (reversed ? -kept : kept);
        if (shown < kept) _cut = Cut{axis, fixed.Position + (reversed ? -shown : shown), reversed};
    }

    float Length(int axis) const { return _high[axis].Position - _low[axis].Position; }

    // How long the two ends along an axis are drawn, at the scale that the other axis leaves them.
    float EndsLength(int axis) const {
        // The filling axis is left out of the scale because its length is what the caller is
        // working out. With borders of 20 on every side, a multiplier of 1 and a height of 30, the
        // scale is 30 / 40 = 0.75, and the horizontal ends take 30.
        const SpriteBorder& border = _image.Sprite.Border();
        const Vector2 before{border.Left, border.Bottom}, after{border.Right, border.Top};
        const int across = 1 - axis;
        float unitsPerPixel = 1 / _image.PixelsPerUnitMultiplier;
        if (before[across] + after[across] > 0)
            unitsPerPixel = std::min(unitsPerPixel, Length(across) / (before[across] + after[across]));
        return (before[axis] + after[axis]) * unitsPerPixel;
    }

    // Brings the stops past the cut back to it, each with the texture coordinate that the cut meets on its way.
    void CutStops(std::array<Stop, 4>& stops) const {
        // The walk leads away from the fixed end, because each stop reads its neighbour after that
        // one was cut. Stops at 0, 20, 20 and 40 cut at 10 become 0, 10, 10 and 10: the first one
        // past the cut is interpolated, the rest copy it. The division is never by zero, as the
        // cut then lies strictly between the two positions.
        const float at = _cut->At;
        if (!_cut->Reversed) {
            for (std::size_t stop = 1; stop < 4; ++stop) {
                const Stop before = stops[stop - 1];
                if (stops[stop].Position <= at) continue;
                stops[stop] = before.Position >= at
                                  ? before
                                  : Between(before, stops[stop],
                                            (at - before.Position) / (stops[stop].Position - before.Position));
            }
            return;
        }
        // Visits stops 2, 1 and 0; the decrement sits in the condition because the index is
        // unsigned.
        for (std::size_t stop = 3; stop-- > 0;) {
            const Stop after = stops[stop + 1];
            if (stops[stop].Position >= at) continue;
            stops[stop] =
                after.Position <= at
                    ? after
                    : Between(after, stops[stop], (after.Position - at) / (after.Position - stops[stop].Position));
        }
    }

    void PaintSlices() {
        const SpriteBorder& border = _image.Sprite.Border();
        const Vector2 before{border.Left, border.Bottom}, after{border.Right, border.Top};
        // One scale serves both axes, so corners keep their proportions: the axis with the least
        // room for its borders decides.
        float unitsPerPixel = 1 / _image.PixelsPerUnitMultiplier;
        for (const int axis : {0, 1}) {
            const float borders = before[axis] + after[axis];
            if (borders > 0) unitsPerPixel = std::min(unitsPerPixel, Length(axis) / borders);
        }
        const auto stops = [&](int axis) {
            const Stop low = _low[axis], high = _high[axis];
            // Borders are in the sprite's pixels: with coordinates from 0 to 1 over 64 pixels, a
            // border of 16 ends at 0.25.
            const float uvPerPixel = (high.Uv - low.Uv) / _image.Sprite.PixelSize()[axis];
            return std::array{
                low, Stop{low.Position + before[axis] * unitsPerPixel, low.Uv + before[axis] * uvPerPixel},
                Stop{high.Position - after[axis] * unitsPerPixel, high.Uv - after[axis] * uvPerPixel}, high};
        };
        std::array xs = stops(0), ys = stops(1);
        if (_cut) CutStops(_cut->Axis == 0 ? xs : ys);
        const int centrePlainLevels = _image.Sprite.Frame().PlainCentreLevels;
        // Cells of one colour share the list's work on them, as most do.
        if (!_image.Gradient) {
            std::array<Vector2, 4> places, uvs;
            for (std::size_t stop = 0; stop < 4; ++stop) {
                places[stop] = {xs[stop].Position, ys[stop].Position};
                uvs[stop] = {xs[stop].Uv, ys[stop].Uv};
            }
            return _list.AddSlices(_texture, places, uvs, _color, centrePlainLevels);
        }
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const bool isCentre = row == 1 && column == 1;
                PaintCell(xs[column], xs[column + 1], ys[row], ys[row + 1], isCentre ? centrePlainLevels : 0);
            }
        }
    }

    void PaintTiles() {
        _list.AddTiledSprite(_image.Sprite, {{_low[0].Position, _low[1].Position}, {Length(0), Length(1)}}, _color,
                             1 / _image.PixelsPerUnitMultiplier);
    }

    // A fan of up to eight wedges, each from the centre to one half of a side.
    void PaintSector(float amount) {
        // Each wedge spans an eighth of a turn, so its outer edge lies along a single side.
        // Dividing the ray by twice its larger component puts it on the unit square's edge: at 45
        // degrees it reaches the corner (1, 1).
        constexpr float Wedge = Pi / 4;
        const float turn = _image.FillReversed ? -1 : 1;
        const auto onEdge = [&](float angle) {
            const Vector2 ray{turn * std::sin(angle), std::cos(angle)};
            return AtShare(Vector2(0.5f) + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        const MeshVertex center = AtShare(Vector2(0.5f));
        // An amount of 0.3 gives 2.4 wedges: two whole ones and a third that stops at 2.4.
        for (int wedge = 0; wedge < 8 && static_cast<float>(wedge) < amount * 8; ++wedge) {
            const auto from = static_cast<float>(wedge);
            const MeshVertex last = onEdge(std::min(from + 1, amount * 8) * Wedge);
            // Repeating the last corner makes the quad a triangle.
            _list.AddQuad(_texture, {center, onEdge(from * Wedge), last, last});
        }
    }

    void PaintCell(Stop left, Stop right, Stop bottom, Stop top, int plainLevels = 0) {
        // Drops the cells that a zero border or the cut has left without size.
        if (right.Position <= left.Position || top.Position <= bottom.Position) return;
        // Most cells are of one colour, and need no corners of their own.
        if (!_image.Gradient)
            return _list.AddCell(_texture, {left.Position, bottom.Position}, {right.Position, top.Position},
                                 {left.Uv, bottom.Uv}, {right.Uv, top.Uv}, _color, plainLevels);
        _list.AddQuad(_texture, {At(left, bottom), At(right, bottom), At(right, top), At(left, top)}, plainLevels);
    }

    MeshVertex AtShare(Vector2 share) const {
        return At(Between(_low[0], _high[0], share.x), Between(_low[1], _high[1], share.y));
    }

    MeshVertex At(Stop x, Stop y) const {
        MeshVertex vertex{{x.Position, y.Position}, {x.Uv, y.Uv}, _color};
        if (const auto& corners = _image.Gradient) {
            // Measured on the full area, not the moved stops, so the gradient stays put as the
            // fill changes.
            const float u = (x.Position - _area.Min.x) / _area.Width(), v = (y.Position - _area.Min.y) / _area.Height();
            vertex.Color = _color * Lerp(Lerp(corners->BottomLeft, corners->BottomRight, u),
                                         Lerp(corners->TopLeft, corners->TopRight, u), v);
        }
        return vertex;
    }

    const Image& _image;
    DrawList& _list;
    Color _color;
    // Never shortened by a fill, unlike the stops below.
    Rect _area;
    const Texture* _texture = nullptr;
    std::array<Stop, 2> _low{};
    std::array<Stop, 2> _high{};
    struct Cut {
        int Axis;
        float At;
        /// The fill runs from the high end, and the cut keeps what lies above it.
        bool Reversed;
    };
    // Set only when a sliced fill is shorter than its two ends.
    std::optional<Cut> _cut;
};

}  // namespace

void Image::SetTexture(TexturePtr texture) {
    Sprite = texture ? Sprite::Create(std::move(texture)) : nullptr;
}

void Image::Draw(DrawList& list, float alpha) {
    if (Color.A > 0) DrawShape(list, Color.WithAlpha(Color.A * alpha));
}

Rect Image::DrawnArea() const {
    const Rect rect = Self().LocalRect();
    if (!PreserveAspect || !Sprite || Type != ImageType::Simple) return rect;
    // The smaller scale wins: a 50 by 50 sprite in a 200 by 100 rectangle has scales 4 and 2, and
    // is drawn 100 by 100 in the middle.
    const Vector2 scale = rect.Size / Sprite.PixelSize();
    const Vector2 size = Sprite.PixelSize() * std::min(scale.x, scale.y);
    return Rect::Around(rect.Center(), size);
}

void Image::DrawShape(DrawList& list, Engine::Color color) const {
    if (PreserveAspect && !Sprite) return;
    list.SetTransform(Self().LocalToWorld());
    ImagePainter(*this, list, color).Paint();
}

ImageCells OpaqueCells(const Image& image, int across) {
    const Rect area = image.DrawnArea();
    ImageCells cells{.Side = area.Width() / static_cast<float>(std::max(across, 1))};
    if (!image.Sprite || !(cells.Side > 0)) return cells;
    const Texture& texture = *image.Sprite.Texture();
    const Rect frame = image.Sprite.Rect();
    // Part of a row is dropped, but the rows still spread over the whole height: an area of 200 by
    // 130, 10 cells across, has a side of 20 and 6 rows.
    const int rows = std::max(static_cast<int>(area.Height() / cells.Side), 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < across; ++column) {
            const Vector2 share{(static_cast<float>(column) + 0.5f) / static_cast<float>(across),
                                (static_cast<float>(row) + 0.5f) / static_cast<float>(rows)};
            // The sprite's frame counts its rows from the texture's top, and the pixels from its foot.
            const int x = static_cast<int>(frame.Min.x + share.x * frame.Width());
            const int fromTop = static_cast<int>(frame.Min.y + (1 - share.y) * frame.Height());
            // In a 64-pixel-high texture filled by its frame, a share of 0.25 from the foot is 48
            // from the top, hence pixel row 15.
            const int y = texture.Height() - 1 - fromTop;
            if (x < 0 || y < 0 || x >= texture.Width() || y >= texture.Height()) continue;
            if (texture.GetPixel(x, y).A > 0.5f) cells.Centers.Add(area.Min + share * area.Size);
        }
    }
    texture.ReleasePixels();
    return cells;
}

}  // namespace Engine

#include "ui/kit/wave_covers.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/world/sprite_renderer.h"

namespace Code {
namespace {

// Three cells wide and all but opaque out past a cell's corners: the whole covers of a grid hide the picture
// without a seam, and a shrinking one overlaps its neighbours well into its turn.
constexpr float CoverDiameter = 3;
// Room for this many covers is made when a wave's view is built, so that laying a picture's wave of up to that many
// cells asks for no memory.
constexpr int CoversAhead = 1024;

}  // namespace

void WaveCovers::Build() {
    _square = Sprite::White();
    _sprite = Sprite("win/cover");
    _spriteScale = Affine::From({0, 0}, 0, Vector2(CoverDiameter / _sprite.Bounds().Width()));
    _covers.Reserve(CoversAhead);
    _wholeAcross.Reserve(CoversAhead);
    _placements.Reserve(CoversAhead);
    _colors.Reserve(CoversAhead);
    _stretches.Reserve(CoversAhead);
}

void WaveCovers::Lay(const Node& owner, Vector2 first, int width, int height, Color ground) {
    Clear();
    _ground = ground;
    _width = width;
    _covers.Reserve(width * height);
    _wholeAcross.Reserve(width * height);
    _placements.Reserve(width * height);
    _colors.Reserve(width * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            _covers.Add({owner.InverseTransformPoint(first + Vector2(column, row))});
    }
}

void WaveCovers::Hold(const List<Handle<SpriteRenderer>>& picture) {
    for (const Handle<SpriteRenderer>& renderer : picture) {
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        renderer->SetEnabled(false);
        _held.Add(renderer);
    }
    _held.SortBy([](const Handle<SpriteRenderer>& renderer) { return renderer->SortingOrder; });
}

void WaveCovers::Clear() {
    _covers.Clear();
    for (const Handle<SpriteRenderer>& renderer : _held) {
        if (renderer) renderer->SetEnabled(true);
    }
    _held.Clear();
}

void WaveCovers::DrawPicture(DrawList& list) const {
    for (const Handle<SpriteRenderer>& renderer : _held) {
        if (renderer && renderer->Self().ActiveInHierarchy()) renderer->Draw(list);
    }
}

// A cover's opacity falls as the cube of its scale, so that by the time shrinking covers part from their neighbours
// they are faint, and a cover is clear as it vanishes. Where a whole cover has whole neighbours all round, its cell is
// hidden by them all alike: such cells are laid as plain stretches of ground, row by row, which cost a frame a small
// share of what their soft covers would.
void WaveCovers::Place(const Affine& ownerToWorld) {
    _placements.Clear();
    _colors.Clear();
    _stretches.Clear();
    _wholeAcross.Clear();
    const int count = _covers.Count();
    for (int i = 0; i < count; ++i) {
        const int column = i % _width;
        const bool whole = _covers[i].Scale >= 1;
        _wholeAcross.Add(whole && column > 0 && column < _width - 1 && _covers[i - 1].Scale >= 1 &&
                         _covers[i + 1].Scale >= 1);
    }
    const Rect square = _square.Bounds();
    const Affine unit = Affine::From(-square.Center() / square.Size, 0, Vector2(1) / square.Size);
    int run = 0;
    for (int i = 0; i < count; ++i) {
        const bool hidden = i >= _width && i + _width < count && _wholeAcross[i] && _wholeAcross[i - _width] &&
                            _wholeAcross[i + _width];
        if (hidden) ++run;
        if (run > 0 && (!hidden || i % _width == _width - 1)) {
            const int last = hidden ? i : i - 1;
            const Vector2 middle = (_covers[last - run + 1].Position + _covers[last].Position) / 2.0f;
            _stretches.Add(ownerToWorld * Affine::From(middle, 0, Vector2(static_cast<float>(run), 1)) * unit);
            run = 0;
        }
        if (hidden) continue;
        const Cover& cover = _covers[i];
        const float opacity = cover.Scale * cover.Scale * cover.Scale;
        if (_ground.A * opacity < 0.5f / 255) continue;
        _placements.Add(ownerToWorld * Affine::From(cover.Position, 0, Vector2(cover.Scale)) * _spriteScale);
        _colors.Add(_ground.WithAlpha(_ground.A * opacity));
    }
}

// The picture's own shape is the mask the covers lie in.
void WaveCovers::Draw(DrawList& list, const Affine& ownerToWorld) {
    Place(ownerToWorld);
    if (_placements.IsEmpty() && _stretches.IsEmpty()) {
        DrawPicture(list);
        return;
    }
    list.BeginMask();
    DrawPicture(list);
    list.UseMask();
    DrawPicture(list);
    list.SetMaterial(Material());
    list.AddSprites(_square, {_stretches.Data(), static_cast<std::size_t>(_stretches.Count())}, _ground);
    list.AddSprites(_sprite, {_placements.Data(), static_cast<std::size_t>(_placements.Count())},
                    {_colors.Data(), static_cast<std::size_t>(_colors.Count())});
    list.EndMask();
}

}  // namespace Code

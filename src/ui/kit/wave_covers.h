#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Engine {
class DrawList;
class Node;
class SpriteRenderer;
}  // namespace Engine

namespace Code {

/// The covers that a won picture's wave lays over it, one on each cell of a grid, in the ground's colour, for every
/// kind of level. A cover is a soft disc three cells wide that fades as it shrinks, so that whole covers merge into
/// one ground and a front of shrinking ones into a haze through which the picture comes in, with no edge of its own
/// to stand as a square or a ring around a dot. The covers lie on the picture only, never on a backdrop beside it.
class WaveCovers {
public:
    void Build();
    /// `first` is the middle of the bottom left cell in the world; the covers are kept in the space of `owner`.
    void Lay(const Node& owner, Vector2 first, int width, int height, Color ground);
    /// Draws the picture in place of its own renderers, those of them that draw it now, which are held back until
    /// `Clear`.
    void Hold(const List<Handle<SpriteRenderer>>& picture);
    /// Drops the covers and gives the picture back to its renderers, whole.
    void Clear();
    /// Row by row, from the bottom left.
    void SetScale(int cover, float scale) { _covers[cover].Scale = scale; }
    int Count() const { return _covers.Count(); }
    bool IsEmpty() const { return _covers.IsEmpty(); }
    void Draw(DrawList& list, const Affine& ownerToWorld);

private:
    struct Cover {
        /// In the owner's space.
        Vector2 Position;
        float Scale = 1;
    };

    void DrawPicture(DrawList& list) const;
    /// Lays the covers that still show this frame into `_placements` and `_colors`, and the stretches of rows that
    /// whole covers hide through and through into `_stretches`.
    void Place(const Affine& ownerToWorld);

    Sprite _sprite;
    /// A plain square, for the stretches of ground that whole covers hide without a seam.
    Sprite _square;
    /// From a cover's own space to its sprite's.
    Affine _spriteScale;
    Color _ground;
    List<Handle<SpriteRenderer>> _held;
    List<Cover> _covers;
    int _width = 0;
    /// What a frame lays; kept, so that a frame asks for no memory.
    List<Affine> _placements;
    List<Color> _colors;
    List<Affine> _stretches;
    /// For each cover, whether it and its neighbours to either side in its row are whole.
    List<bool> _wholeAcross;
};

}  // namespace Code

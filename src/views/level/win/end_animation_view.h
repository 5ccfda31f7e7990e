#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

class LevelBgImage;
class LevelPixelView;

/// What the wave does at one cell of its grid.
struct WaveCell {
    float Delay = 0;
    /// The dot that shrinks with the block, if there is one.
    Handle<LevelPixelView> PixelView;
    bool Haptic = false;
    /// Shrunk away, and left alone for the rest of the wave.
    bool IsGone = false;
};

/// The wave that uncovers a won picture: a grid of blocks, one on each cell, which shrink away one by one. A block does
/// not lay a colour over the picture: while the wave runs the view draws the picture itself, with a disc cut out of it
/// for each block at the block's scale, so that where the picture has not come yet whatever lies behind it shows, a
/// win's backdrop as well as the plain ground. The discs are drawn from one array walked in order rather than through
/// a node and a renderer for each.
class EndAnimationView : public Drawable {
public:
    void Build();
    /// The blocks lay no colour, so the ground's is not needed: where the ground is plain, it is what shows through a
    /// block's disc, and where a backdrop lies over it, the backdrop shows rather than a patch of the ground's colour.
    void Setup(Vector2 center, int width, int height, Color background);
    /// Holds back the picture's renderers, which draw it whole, until the wave is over: the wave draws them in their
    /// stead, but for its blocks' discs.
    void Uncover(LevelBgImage& picture);
    /// `cells` are in the order of the blocks.
    void StartAnimation(float cellFadeDuration, List<WaveCell> cells, float totalDuration);
    /// Gives the picture back to its own renderers, whole.
    void StopAnimating();
    /// From Setup() to the end of the wave, whether or not any block is still to be seen.
    bool HasBlocks() const { return !_blocks.IsEmpty(); }

    void Draw(DrawList& list) override;

private:
    struct Block {
        /// In the view's own space.
        Vector2 Position;
        float Scale = 1;
    };

    void Update() override;
    /// Asks the memory for the dots that come some turns after this one of the shrinking.
    void Prefetch(int shrinking) const;
    /// The dot of a cell that still has it.
    Node* DotOf(int cell) const { return _cells[cell].PixelView ? _dots[cell] : nullptr; }

    /// A block's cover, two cells wide while the block is whole, whose opaque heart is the disc it cuts out.
    Sprite _cover;
    /// From a block's own space to the disc's.
    Affine _coverScale;
    /// Those of the picture's renderers that were drawing it, in the order they draw.
    List<Handle<SpriteRenderer>> _held;
    /// Row by row, from the bottom left.
    List<Block> _blocks;
    /// Where the blocks still hide the picture this frame; kept, so that a frame asks for no memory.
    List<Affine> _placements;
    List<WaveCell> _cells;
    /// The node of each cell's dot, taken as the wave starts: the frames scale it without reading the view first.
    List<Node*> _dots;
    /// The cells by their delay, of which the first `_started` have begun to shrink.
    List<int> _byDelay;
    int _started = 0;
    /// Those begun and not yet gone, in the order of the grid.
    List<int> _shrinking;
    bool _animating = false;
    float _timeElapsed = 0;
    float _cellFadeDuration = 0;
    float _totalDuration = 0;
};

}  // namespace Code

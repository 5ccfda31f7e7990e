#pragma once

#include "engine/render/drawable.h"
#include "foundation/prelude.h"
#include "ui/kit/wave_covers.h"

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

/// The wave that uncovers a won picture: a grid of covers in the ground's colour, one on each cell, which shrink away
/// one by one with the cells' dots. The covers are drawn from one array walked in order rather than through a node and
/// a renderer for each.
class EndAnimationView : public Drawable {
public:
    void Build();
    void Setup(Vector2 center, int width, int height, Color background);
    /// Holds back the picture's renderers until the wave is over: the wave draws the picture in their stead, under its
    /// covers.
    void Uncover(LevelBgImage& picture);
    /// `cells` are in the order of the blocks.
    void StartAnimation(float cellFadeDuration, List<WaveCell> cells, float totalDuration);
    /// Gives the picture back to its own renderers, whole.
    void StopAnimating();
    /// From Setup() to the end of the wave, whether or not any block is still to be seen.
    bool HasBlocks() const { return !_covers.IsEmpty(); }

    void Draw(DrawList& list) override;

private:
    void Update() override;
    /// Asks the memory for the dots that come some turns after this one of the shrinking.
    void Prefetch(int shrinking) const;
    /// The dot of a cell that still has it.
    Node* DotOf(int cell) const { return _cells[cell].PixelView ? _dots[cell] : nullptr; }

    WaveCovers _covers;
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

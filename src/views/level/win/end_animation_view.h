#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

class LevelPixelView;

/// One cell's worth of cover over the finished picture.
class BgAnimBlockView : public Behaviour {
public:
    Handle<SpriteRenderer> Renderer;

    void Build();
};

/// What the wave does at one cell of its grid.
struct WaveCell {
    float Delay = 0;
    /// The dot that shrinks with the block, if there is one.
    Handle<LevelPixelView> PixelView;
    bool Haptic = false;
    /// Shrunk away, and left alone for the rest of the wave.
    bool IsGone = false;
};

/// The wave that uncovers a won picture: a grid of blocks in the background's colour, which shrink away one by one.
class EndAnimationView : public Behaviour {
public:
    /// Row by row, from the bottom left.
    List<Handle<BgAnimBlockView>> AnimViews;

    void Build() {}
    void Setup(Vector2 center, int width, int height, Color background);
    /// `cells` are in the order of the blocks.
    void StartAnimation(float cellFadeDuration, List<WaveCell> cells, float totalDuration);
    void StopAnimating();

private:
    void Awake() override;
    void Update() override;
    /// Asks the memory for the blocks that come some turns after this one of the shrinking.
    void Prefetch(int shrinking) const;

    List<WaveCell> _cells;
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

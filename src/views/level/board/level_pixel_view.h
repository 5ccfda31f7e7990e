#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"
#include "levels/data/arrow_direction.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

struct GameConfig;
struct MergeViewsConfig;
struct NewStartConfig;

/// The dot of colour that an arrow leaves behind.
class LevelPixelView : public Behaviour {
public:
    /// The dot's size at rest, in cells.
    float Scale = 0.425f;

    void Build();
    void Dispose();

    void SetColor(Color color);
    void SetScale(float scale);
    void ActivateCellGo(bool isShown);
    /// The dot is drawn out after the arrow, and springs back.
    void AnimatePixel(ArrowDirection direction, const MergeViewsConfig& config, const GameConfig& gameConfig);
    void AnimateBounce(const NewStartConfig& config, float startDelay);

private:
    Tween Stretch(ArrowDirection direction, const MergeViewsConfig& config);
    void Rest();

    Handle<Node> _cellTransform;
    Handle<SpriteRenderer> _pixel;
    Tween _revealSeq;
    Tween _bounceSeq;
};

}  // namespace Code

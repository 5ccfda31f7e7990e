/*
 * Draws one dot of colour and animates its scale on nested nodes: the cell carries the resting
 * size and the bounce, the pixel inside it the stretch and the punch. Build makes both nodes, and
 * the two kinds of animation are kept in separate sequences. Dispose stops both and restores the
 * dot before handing the node back to the pool.
 */
#include "views/level/board/level_pixel_view.h"

#include "content/configs/game_config.h"
#include "content/configs/merge_views_config.h"
#include "content/configs/new_start_config.h"
#include "ecs/rules/arrow_paths.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/pools/object_pool.h"

namespace Code {
namespace {

Sprite RegularSprite() {
    return Sprite("board/dot");
}

Sprite PivotedAt(const Sprite& sprite, Vector2 pivot) {
    SpriteFrame frame = sprite.Frame();
    frame.Pivot = pivot;
    return Sprite(frame);
}

}  // namespace

REGISTER_TEMPLATE(LevelPixelView);

void LevelPixelView::Build() {
    _cellTransform = Self().AddChild("Cell").SetLocalScale(Scale);
    _pixel = _cellTransform->AddChild("Pixel").Add<SpriteRenderer>();
    Rest();
}

void LevelPixelView::Dispose() {
    _bounceSeq.Kill();
    _revealSeq.Kill();
    _cellTransform->SetLocalScale(Scale);
    Rest();
    ObjectPool::Recycle(Self());
}

void LevelPixelView::SetColor(Color color) {
    _pixel->Color = color;
}

void LevelPixelView::SetScale(float scale) {
    // A scale tween still running on the view would overwrite the value set below.
    Tweens::Kill(Self());
    Self().SetLocalScale(scale);
}

void LevelPixelView::ActivateCellGo(bool isShown) {
    _pixel->SetEnabled(isShown);
}

void LevelPixelView::AnimatePixel(ArrowDirection direction, const MergeViewsConfig& config,
                                  const GameConfig& gameConfig) {
    _bounceSeq.Kill();
    _revealSeq.Kill();
    Node& dot = _pixel->Self();
    if (!gameConfig.StretchDots) {
        _revealSeq =
            Tweens::PunchScale(dot, config.PunchScale, config.Duration, config.Vibratio).SetDelay(config.Delay);
        return;
    }
    _revealSeq = Stretch(direction, config)
                     .Append(Tweens::PunchScale(dot, config.PunchScaleFactor, config.PunchScaleDuration, 0));
}

Tween LevelPixelView::Stretch(ArrowDirection direction, const MergeViewsConfig& config) {
    if (direction == ArrowDirection::Length) throw std::out_of_range("entityArrowDirection");
    const Tween sequence = Tweens::Sequence(this);
    // Without a direction the sequence waits as long as a stretch would take, so that the punch
    // appended by AnimatePixel comes at the same moment.
    if (direction == ArrowDirection::None)
        return sequence.AppendInterval(config.ScaleDuration + config.ScaleBackDuration);

    // The dot is pinned at its back edge, so that it grows only forward. For a delta of (1, 0) the
    // edge is (-0.5, 0) and the pivot (0, 0.5); with a HorizontalScale of 0.8, a dot one unit wide
    // then reaches from -0.5 to 1.3.
    const Vector2 trailingEdge = Vector2(PositionExtensions::GetArrowDelta(direction)) * -0.5f;
    _pixel->SetSprite(PivotedAt(RegularSprite(), trailingEdge + 0.5f));
    Node& dot = _pixel->Self().SetLocalPosition(trailingEdge);
    const float along = 1 + config.HorizontalScale;
    const float across = config.VerticalScale;
    const Vector2 stretched = IsHorizontal(direction) ? Vector2(along, across) : Vector2(across, along);
    return sequence.Append(Tweens::Scale(dot, stretched, config.ScaleDuration).SetEase(config.ScaleEase))
        .Append(Tweens::Scale(dot, 1, config.ScaleBackDuration).SetEase(config.ScaleBackEase))
        .AppendCallback([this] { Rest(); });
}

// Brings the pivot back to the sprite's own. Stretch ends with this, so that the punch after it no
// longer swells from the back edge.
void LevelPixelView::Rest() {
    _pixel->SetSprite(RegularSprite());
    _pixel->Self().SetLocalPosition({0, 0}).SetLocalScale(1);
}

// Runs on the cell, apart from the pixel's stretch. With a RevealDotMaxScale of 1.4 the cell aims
// for 0.595 and then returns to 0.425.
void LevelPixelView::AnimateBounce(const NewStartConfig& config, float startDelay) {
    _cellTransform->SetLocalScale(Scale);
    const auto scaleTo = [&](float scale) {
        return Tweens::Scale(_cellTransform, scale, config.RevealDotScaleDuration).SetEase(Ease::OutBack);
    };
    _bounceSeq.Kill();
    _bounceSeq = Tweens::Sequence(this)
                     .AppendInterval(startDelay)
                     .Append(scaleTo(Scale * config.RevealDotMaxScale))
                     .Append(scaleTo(Scale));
}

}  // namespace Code

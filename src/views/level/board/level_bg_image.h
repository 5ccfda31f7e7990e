#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Engine {
class SpriteMask;
class SpriteRenderer;
}  // namespace Engine

namespace Code {

struct StoryInfo;

/// The picture behind the board, which shows once the level is won; for a story, with its two other layers.
class LevelBgImage : public Behaviour {
public:
    static constexpr int DefaultOrder = -4;
    static constexpr int UpOrder = 5;

    /// The main picture, then the two story layers.
    List<Handle<SpriteRenderer>> Renderers;

    void Build();
    void Reset();

    /// Fits the picture to a board. The offsets are its cells above, below, left and right of the board.
    void SetSprite(int width, int height, const Sprite& sprite, const std::array<int, 4>& offsets);
    void SetSpriteCustom(const Sprite& sprite, Vector2 position, float scale);
    void SetAlpha(float alpha);
    void SetAllAlpha(float alpha);
    void SetSortToTop();
    float GetWorldWidth() const { return WorldSize().x; }
    float GetWorldHeight() const { return WorldSize().y; }
    /// Where the picture is drawn in the world, around its position; empty without a picture.
    Rect DrawnRect() const;

    void SetStorySprites(const StoryInfo& story);
    /// While the camera draws back to the whole story, its two other layers stand in their places in the story's
    /// hidden colours, as its card shows a story not yet done, and fade in over `duration`. The layers that come in
    /// colour afterwards take their places.
    void ShowStoryOutlines(const StoryInfo& story, float duration);
    Promise<> AnimateOtherStoryParts(const StoryInfo& story);

    /// A white rim and a soft shadow come in round the won picture over `duration`, which lift it off the ground
    /// behind it, pale or dark.
    void ShowHalo(float duration);
    void HideHalo();
    /// The glow shows within the picture's own shape or, in a collection, within its card.
    void ToggleSpriteMask(bool isCollections);
    void SetCollectionsMaskScale(Vector2 scale);
    void ActivateGlow(float duration, float zoomInDuration, float zoomOutDuration, float delay, float scaleMultiplier,
                      Ease glowEase, Ease zoomInEase, Ease zoomOutEase);

private:
    Vector2 WorldSize() const;
    void StopGlow();
    /// The sorting orders of the main picture and the story's layers, by the story's order of its levels.
    void SortStoryLayers(const StoryInfo& story);

    /// The rim's and the shadow's copies of the picture's silhouette, the shadow's first.
    List<Handle<SpriteRenderer>> _halo;
    /// Each story layer's outline, drawn under the layer.
    List<Handle<SpriteRenderer>> _outlines;

    Handle<SpriteRenderer> _renderer;
    Handle<SpriteMask> _spriteMask;
    Handle<Node> _collectionsMask;
    Handle<Node> _glow;
    Tween _glowSequence;
    Tween _zoomSequence;
};

}  // namespace Code

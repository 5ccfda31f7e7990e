/*
 * Draws the picture behind the board as a stack of child sprites: halo copies and story outlines,
 * the main picture and two story layers, and a glow that sweeps across inside a mask. Build makes
 * the children once and ends in Reset, which empties the view. SetSprite or SetSpriteCustom then
 * places a picture, and the halo, the glow and the size queries work from the sprite and scale set
 * there. For a story, SetStorySprites fills the layers, ShowStoryOutlines can stand silhouettes in
 * for them, and AnimateOtherStoryParts brings them in.
 */
#include "views/level/board/level_bg_image.h"

#include "content/assets/asset_provider_utils.h"
#include "content/data/story.h"
#include "engine/scene/template.h"
#include "engine/world/sprite_mask.h"
#include "engine/world/sprite_renderer.h"
#include "views/level/board/picture_halo.h"

namespace Code {
namespace {

// Indexes into Renderers, where 0 is the main picture. The outlines, the story's sprites and its
// level numbers count from 0, so they are reached with layer - 1.
constexpr int StoryLayers[] = {1, 2};
const Vector2 GlowStartPosition{-4.2f, 1.5f};
const Vector2 GlowEndPosition{4.2f, -1.5f};

}  // namespace

REGISTER_TEMPLATE(LevelBgImage);

void LevelBgImage::Build() {
    // Made before the pictures, which are drawn over them at the same sorting order.
    for (int i = 0; i < PictureHalo::Copies; ++i) {
        SpriteRenderer& copy =
            Self().AddChild(Format(PictureHalo::IsRim(i) ? "Rim{0}" : "Shadow{0}", i)).Add<SpriteRenderer>();
        copy.Material = PictureHalo::Look(i);
        _halo.Add(copy);
    }
    // Made before the pictures too: SortStoryLayers gives an outline the same order as its layer,
    // and the order of creation keeps it underneath.
    for (const char* name : {"Outline1", "Outline2"}) _outlines.Add(Self().AddChild(name).Add<SpriteRenderer>());
    for (const char* name : {"Picture", "Layer1", "Layer2"}) Renderers.Add(Self().AddChild(name).Add<SpriteRenderer>());
    _renderer = Renderers.First();
    _spriteMask = Self().Add<SpriteMask>();
    _collectionsMask = Self().AddChild("CollectionsMask").SetActive(false);
    _collectionsMask->Add<SpriteMask>().Sprite = Sprite::White();

    _glow = Self().AddChild("Glow").SetLocalRotation(-22).SetLocalScale({1.8f, 11});
    SpriteRenderer& glow = _glow->Add<SpriteRenderer>();
    glow.SetSprite(Sprite("board/shine"));
    // One above UpOrder, so the glow still shows over the picture after SetSortToTop.
    glow.SortingOrder = UpOrder + 1;
    glow.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Reset();
}

void LevelBgImage::Reset() {
    for (const auto& renderer : Renderers) renderer->SetSprite(nullptr);
    for (const int layer : StoryLayers) Renderers[layer]->SetActive(false);
    for (const auto& outline : _outlines) {
        Tweens::Kill(outline);
        outline->SetActive(false);
    }
    _spriteMask->Sprite = nullptr;
    HideHalo();
    StopGlow();
}

// Without a picture nothing changes. The copies take the sprite and sorting order as they are now,
// so the picture must be placed and sorted first.
void LevelBgImage::ShowHalo(float duration) {
    if (!_renderer->Sprite()) return;
    const Rect bounds = _renderer->Sprite().Bounds();
    const float side = std::max(bounds.Size.x, bounds.Size.y);
    for (int i = 0; i < _halo.Count(); ++i) {
        SpriteRenderer& copy = *_halo[i];
        copy.SetSprite(_renderer->Sprite());
        copy.SortingOrder = _renderer->SortingOrder;
        copy.SetAlpha(0);
        copy.Self().SetActive(true).SetLocalPosition(PictureHalo::Offset(i, side));
        Tweens::Kill(copy);
        Tweens::Fade(copy, PictureHalo::Alpha(i), duration);
    }
}

void LevelBgImage::HideHalo() {
    for (const auto& copy : _halo) {
        Tweens::Kill(copy);
        copy->SetActive(false);
    }
}

// Fits the sprite's longer side to the longer side of the board with its offsets. For a 10 by 10
// board with 3 cells above and 1 below, cells is (10, 14) and the centre is (5, 7) - 0.5 - (0, 1)
// = (4.5, 5.5), the middle of rows -1 to 12. A sprite of 5 by 7 units is then scaled by 14 / 7 =
// 2.
void LevelBgImage::SetSprite(int width, int height, const Sprite& sprite, const std::array<int, 4>& offsets) {
    const auto [above, below, left, right] = offsets;
    const Vector2 cells(width + left + right, height + above + below);
    const Vector2 units = sprite ? sprite.Bounds().Size : Vector2(width, height);
    const Vector2 center = cells / 2.0f - 0.5f - Vector2(left, below);
    SetSpriteCustom(sprite, center, std::max(cells.x, cells.y) / std::max(units.x, units.y));
}

// The mask takes the same sprite, so that the glow is cut to the picture's shape. The order falls
// back to DefaultOrder, so SetSortToTop has to come after this call.
void LevelBgImage::SetSpriteCustom(const Sprite& sprite, Vector2 position, float scale) {
    Self().SetPosition(position).SetLocalScale(scale);
    _renderer->SetSprite(_spriteMask->Sprite = sprite);
    _renderer->SortingOrder = DefaultOrder;
}

void LevelBgImage::SetAlpha(float alpha) {
    _renderer->SetAlpha(alpha);
}

void LevelBgImage::SetAllAlpha(float alpha) {
    for (const auto& renderer : Renderers) renderer->SetAlpha(alpha);
}

void LevelBgImage::SetSortToTop() {
    _renderer->SortingOrder = UpOrder;
}

Rect LevelBgImage::DrawnRect() const {
    const Vector2 size = WorldSize();
    return size.x > 0 && size.y > 0 ? Rect::Around(Self().Position(), size) : Rect();
}

Vector2 LevelBgImage::WorldSize() const {
    return _renderer->Sprite() ? _renderer->Sprite().Bounds().Size * Self().LocalScale() : Vector2(0, 0);
}

void LevelBgImage::SetStorySprites(const StoryInfo& story) {
    for (const int layer : StoryLayers) Renderers[layer]->SetSprite(story.Sprites[layer - 1]);
}

// The main picture goes by Level3, and layers 1 and 2 by the level numbers 0 and 1. The story's
// value is added to DefaultOrder: a 2 gives -4 + 2 = -2.
void LevelBgImage::SortStoryLayers(const StoryInfo& story) {
    const auto orderOf = [&](LevelNumber level) {
        return static_cast<int>(story.Story->LevelsOrder.GetOr(level)) + DefaultOrder;
    };
    _renderer->SortingOrder = orderOf(LevelNumber::Level3);
    for (const int layer : StoryLayers) {
        const int order = orderOf(static_cast<LevelNumber>(layer - 1));
        Renderers[layer]->SortingOrder = _outlines[layer - 1]->SortingOrder = order;
    }
}

void LevelBgImage::ShowStoryOutlines(const StoryInfo& story, float duration) {
    SortStoryLayers(story);
    for (const int layer : StoryLayers) {
        SpriteRenderer& outline = *_outlines[layer - 1];
        outline.SetSprite(story.Sprites[layer - 1]);
        outline.Material = Material::Silhouette();
        outline.Material.SetColor("_Color", story.Story->HiddenColors.Of(static_cast<LevelNumber>(layer - 1)));
        outline.SetAlpha(0);
        outline.Self().SetActive(true);
        Tweens::Fade(outline, 1, duration);
    }
}

// The layers' sprites must already be set by SetStorySprites. The promise waits for the layer that
// ends last: delays of 0.2 and 0.4 with durations of 0.5 each give 0.9 seconds.
Promise<> LevelBgImage::AnimateOtherStoryParts(const StoryInfo& story) {
    SortStoryLayers(story);
    float longest = 0;
    for (const int layer : StoryLayers) {
        const StoryAppearData appear = story.Story->AppearData.GetOr(layer - 1);
        SpriteRenderer& renderer = *Renderers[layer];
        renderer.SetAlpha(0);
        // The offset is the world's, whatever the picture's scale: a layer comes in from just beside its place, over
        // its own stand-in, not from a share of the picture away.
        const Vector2 start = Self().InverseTransformPoint(Self().Position() + StoryAppear::Deltas[appear.Direction]);
        Node& node = renderer.Self().SetActive(true).SetLocalPosition(start);
        Tweens::Fade(renderer, 1, appear.Duration).SetDelay(appear.Delay);
        Tweens::LocalMove(node, {0, 0}, appear.Duration).SetDelay(appear.Delay).SetEase(appear.Ease);
        // The outline stays whole under its layer while that fades in over it, so that nothing behind shows through
        // the two halfway, and goes once the layer covers it.
        const Handle<SpriteRenderer> outline = _outlines[layer - 1];
        // Layers also come in without outlines before them. A fade still running on an outline is
        // cut short at full alpha.
        if (outline->Self().ActiveSelf()) {
            Tweens::Kill(outline);
            outline->SetAlpha(1);
            Tweens::DelayedCall(outline, appear.Delay + appear.Duration, [outline] { outline->SetActive(false); });
        }
        longest = std::max(longest, appear.Delay + appear.Duration);
    }
    return Tweens::DelayedCall(this, longest);
}

void LevelBgImage::ToggleSpriteMask(bool isCollections) {
    _spriteMask->SetEnabled(!isCollections);
    _collectionsMask->SetActive(isCollections);
}

void LevelBgImage::SetCollectionsMaskScale(Vector2 scale) {
    _collectionsMask->SetLocalScale(scale);
}

// Two endless loops run side by side, the sweep and the zoom of the whole view. They stay in step
// when duration equals both zoom times together: 1 against 0.4 + 0.6, with a delay of 2, makes
// each loop 3 seconds.
void LevelBgImage::ActivateGlow(float duration, float zoomInDuration, float zoomOutDuration, float delay,
                                float scaleMultiplier, Ease glowEase, Ease zoomInEase, Ease zoomOutEase) {
    StopGlow();
    _glow->SetActive(true);
    _glowSequence = Tweens::Sequence(this)
                        .Append(Tweens::LocalMove(_glow, GlowEndPosition, duration).SetEase(glowEase))
                        .AppendInterval(delay)
                        .SetLoops(Tween::Endless);
    // The zoom returns to the scale read here, so the picture has to be placed before.
    const Vector2 scale = Self().LocalScale();
    _zoomSequence = Tweens::Sequence(this)
                        .Append(Tweens::Scale(Self(), scale * scaleMultiplier, zoomInDuration).SetEase(zoomInEase))
                        .Append(Tweens::Scale(Self(), scale, zoomOutDuration).SetEase(zoomOutEase))
                        .AppendInterval(delay)
                        .SetLoops(Tween::Endless);
}

// Puts the glow back at its start, because the sweep's tween names only its end.
void LevelBgImage::StopGlow() {
    _glowSequence.Kill();
    _zoomSequence.Kill();
    _glow->SetActive(false).SetLocalPosition(GlowStartPosition);
}

}  // namespace Code

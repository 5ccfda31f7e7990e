/*
 * Draws a sprite as it is, sliced or tiled, and tells what area it covers. The bounds serve both
 * the drawing of the sized modes and the reach, so the two agree. A sprite that answers to masks
 * has the mask shapes drawn first, then its own.
 */
#include "engine/world/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/world/sprite_mask.h"

namespace Engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) return {};
    if (_drawMode == SpriteDrawMode::Simple) return _sprite.Bounds();
    // The pivot is a fraction of the size: a size of {4, 2} with its pivot at {0.5, 0.5} starts at
    // {-2, -1}.
    return {-_sprite.Pivot() * _size, _size};
}

std::optional<Rect> SpriteRenderer::Reach() const {
    if (_maskInteraction != SpriteMaskInteraction::None) return std::nullopt;
    const Rect bounds = LocalBounds();
    const Vector2 low = bounds.Min, high = bounds.Max();
    // A flip mirrors about the node, so the negated high edge becomes the low one: -1 to 3 turns
    // into -3 to 1, of the same length.
    return Rect{{_flipX ? -high.x : low.x, _flipY ? -high.y : low.y}, bounds.Size};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite || Color.A <= 0) return;
    if (_maskInteraction == SpriteMaskInteraction::None) return DrawShape(list);
    list.BeginMask();
    // The shapes must come between beginning the mask and using it, as the sprite is then drawn
    // against what they left.
    SpriteMask::DrawShapes(list);
    list.UseMask(_maskInteraction == SpriteMaskInteraction::VisibleOutsideMask);
    DrawShape(list);
    list.EndMask();
}

void SpriteRenderer::DrawShape(DrawList& list) const {
    const Affine& placement = Self().LocalToWorld();
    // A sprite scaled to nothing, as a won picture's cover blocks end, covers no pixel.
    if (placement.Determinant() == 0) return;
    // The flip stands on the right, so it acts in local space before the node's own turn and
    // scale.
    const Affine shown = _flipX || _flipY ? placement * Affine{{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}} : placement;
    if (_drawMode == SpriteDrawMode::Simple) return DrawSimple(list, shown, _sprite, Color, Material);
    list.SetTransform(shown);
    const Rect area = LocalBounds();
    list.SetMaterial(Material, area);
    if (_drawMode == SpriteDrawMode::Sliced)
        return list.AddSlicedSprite(_sprite, area, Color, 1 / _sprite.PixelsPerUnit());
    list.AddTiledSprite(_sprite, area, Color, 1 / _sprite.PixelsPerUnit());
}

void SpriteRenderer::DrawSimple(DrawList& list, const Affine& placement, const Engine::Sprite& sprite,
                                Engine::Color color, const Engine::Material& material) {
    if (placement.Determinant() == 0) return;
    list.AddPlacedSprite(sprite, placement, color, material);
}

}  // namespace Engine

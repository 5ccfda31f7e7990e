#include "engine/world/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/world/sprite_mask.h"

namespace Engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!Sprite) return {};
    if (DrawMode == SpriteDrawMode::Simple) return Sprite.Bounds();
    return {-Sprite.Pivot() * Size, Size};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!Sprite || Color.A <= 0) return;
    if (MaskInteraction == SpriteMaskInteraction::None) return DrawShape(list);
    list.BeginMask();
    SpriteMask::DrawShapes(list);
    list.UseMask(MaskInteraction == SpriteMaskInteraction::VisibleOutsideMask);
    DrawShape(list);
    list.EndMask();
}

void SpriteRenderer::DrawShape(DrawList& list) const {
    const Affine& placement = Self().LocalToWorld();
    // A sprite scaled to nothing, as a won picture's cover blocks end, covers no pixel.
    if (placement.Determinant() == 0) return;
    const Affine shown = FlipX || FlipY ? placement * Affine{{FlipX ? -1 : 1, 0}, {0, FlipY ? -1 : 1}} : placement;
    if (DrawMode == SpriteDrawMode::Simple) return DrawSimple(list, shown, Sprite, Color, Material);
    list.SetTransform(shown);
    const Rect area = LocalBounds();
    list.SetMaterial(Material, area);
    if (DrawMode == SpriteDrawMode::Sliced)
        return list.AddSlicedSprite(Sprite, area, Color, 1 / Sprite.PixelsPerUnit());
    list.AddTiledSprite(Sprite, area, Color, 1 / Sprite.PixelsPerUnit());
}

void SpriteRenderer::DrawSimple(DrawList& list, const Affine& placement, const Engine::Sprite& sprite,
                                Engine::Color color, const Engine::Material& material) {
    if (placement.Determinant() == 0) return;
    list.AddPlacedSprite(sprite, placement, color, material);
}

}  // namespace Engine

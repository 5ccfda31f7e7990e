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
    list.SetTransform(FlipX || FlipY ? placement * Affine{{FlipX ? -1 : 1, 0}, {0, FlipY ? -1 : 1}} : placement);
    const Rect area = LocalBounds();
    // Most of a large board lies outside the view; its quads would be culled whole.
    DrawList::ScreenCorners corners;
    if (DrawMode == SpriteDrawMode::Simple && list.IsOutOfSight(area, corners)) return;
    list.SetMaterial(Material, area);
    switch (DrawMode) {
        case SpriteDrawMode::Simple: return list.AddSprite(Sprite, area, Color, corners);
        case SpriteDrawMode::Sliced: return list.AddSlicedSprite(Sprite, area, Color, 1 / Sprite.PixelsPerUnit());
        case SpriteDrawMode::Tiled: return list.AddTiledSprite(Sprite, area, Color, 1 / Sprite.PixelsPerUnit());
    }
}

}  // namespace Engine

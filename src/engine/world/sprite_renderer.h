#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Draws a sprite in the world with its pivot on the node. Without a sprite it draws nothing.
class SpriteRenderer : public Drawable {
public:
    Engine::Sprite Sprite;
    Engine::Color Color{1, 1, 1, 1};
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    /// In local units, for the sliced and tiled modes; a simple sprite has its own size.
    Vector2 Size{1, 1};
    bool FlipX = false;
    bool FlipY = false;
    SpriteMaskInteraction MaskInteraction = SpriteMaskInteraction::None;
    Engine::Material Material;

    float Alpha() const { return Color.A; }
    void SetAlpha(float alpha) { Color.A = alpha; }
    /// What is drawn, in local units.
    Rect LocalBounds() const;

    void Draw(DrawList& list) override;
    /// Draws a simple sprite as a renderer with that placement would: for a view that draws many alike, with no node
    /// and renderer for each.
    static void DrawSimple(DrawList& list, const Affine& placement, const Engine::Sprite& sprite, Engine::Color color,
                           const Engine::Material& material);

private:
    void DrawShape(DrawList& list) const;
};

}  // namespace Engine

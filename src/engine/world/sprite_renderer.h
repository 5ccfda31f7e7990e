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

private:
    void DrawShape(DrawList& list) const;
};

}  // namespace Engine

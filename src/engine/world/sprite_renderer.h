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
    Engine::Color Color{1, 1, 1, 1};
    Engine::Material Material;

    // What it covers is set through these, so that it is known without looking at it each frame.
    const Engine::Sprite& Sprite() const { return _sprite; }
    void SetSprite(const Engine::Sprite& sprite) { Change(_sprite, sprite); }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { Change(_drawMode, mode); }
    /// In local units, for the sliced and tiled modes; a simple sprite has its own size.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { Change(_size, size); }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { Change(_flipX, flip); }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { Change(_flipY, flip); }
    SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { Change(_maskInteraction, interaction); }

    float Alpha() const { return Color.A; }
    void SetAlpha(float alpha) { Color.A = alpha; }
    /// What is drawn, in local units.
    Rect LocalBounds() const;

    void Draw(DrawList& list) override;
    /// Its bounds, flipped as drawn; none inside a mask, which is drawn with it wherever it lies.
    std::optional<Rect> Reach() const override;
    /// Draws a simple sprite as a renderer with that placement would: for a view that draws many alike, with no node
    /// and renderer for each.
    static void DrawSimple(DrawList& list, const Affine& placement, const Engine::Sprite& sprite, Engine::Color color,
                           const Engine::Material& material);

private:
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        ReachChanged();
    }
    void DrawShape(DrawList& list) const;

    Engine::Sprite _sprite;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{1, 1};
    bool _flipX = false;
    bool _flipY = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace Engine

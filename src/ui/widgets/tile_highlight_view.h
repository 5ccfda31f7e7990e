#pragma once

#include "engine/world/sprite_renderer.h"
#include "ui/view.h"

namespace Code {

/// A sprite that marks a place on the board.
class TileHighlightView : public Behaviour {
public:
    Handle<Engine::SpriteRenderer> SpriteRenderer;

    void Build() { SpriteRenderer = Self().Add<Engine::SpriteRenderer>(); }
    Handle<Node> Transform() const { return Self(); }
    void SetSprite(const Sprite& sprite) { SpriteRenderer->SetSprite(sprite); }
};

}  // namespace Code

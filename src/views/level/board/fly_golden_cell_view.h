#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"
#include "ui/kit/layers.h"

namespace Engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine

namespace Code {

class ParticleView;

/// A reward or an egg that flies over the board with a trail.
class FlyGoldenCellView : public Behaviour {
public:
    static constexpr int DefaultOrder = Layers::BoardFlights;

    void Build();

    /// For the n-th of several in flight: a later one passes in front of an earlier one, the first few apart, and all
    /// of them behind the offers beside the board.
    void SetOrder(int index);
    /// Without a sprite only gold dust flies.
    void SetSprite(const Sprite& sprite);
    void SetSpriteScale(float scale);
    void ClearTrail();

private:
    void OnEnable() override;

    Handle<SpriteRenderer> _sprite;
    Handle<TrailRenderer> _trail;
    Handle<TrailRenderer> _goldTrail;
    Handle<ParticleView> _particleView;
};

}  // namespace Code

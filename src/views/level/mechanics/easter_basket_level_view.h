#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

class ParticleView;

/// A basket on the board, with slots for its eggs. It plays one animation at a time: starting another, or disposing
/// of the basket, resolves the promise of the last.
class EasterBasketLevelView : public Behaviour {
public:
    /// Where an egg goes, and what it looks like there.
    struct EggSlot {
        Engine::Sprite Sprite;
        int Index = 0;
    };

    void Build();
    void SetSprite(const Sprite& front, const Sprite& back);
    /// For the egg that arrives as number `place`. An unknown egg gets no sprite.
    virtual EggSlot SlotFor(int place, int spriteIndex, const List<Sprite>& eggSprites) const;

    virtual void Reset();
    virtual void SetEggSprite(const Sprite& sprite, int index);
    virtual Promise<> SetEggSpriteWithAnimation(const Sprite& sprite, int index);
    void SetFilledState();
    void ResetFilledState();
    Promise<> PlayExplode();
    /// What a tap on the full container looks like.
    virtual Promise<> PlayOpening() { return PlayExplode(); }
    void Dispose();

protected:
    /// Above the tiles, below clouds and particles.
    static constexpr int BaseOrder = 1600;

    /// A slot's position, scale and turn inside the body.
    struct SlotPose {
        Vector2 Position;
        float Scale;
        float Degrees;
    };

    void BuildBody(const List<SlotPose>& slots);
    /// Ends the running animation, and gives the promise of this one.
    Promise<> Play(const Tween& animation);

    Handle<Node> _body;

private:
    void OnDestroy() override { ResolvePending(); }
    bool CheckSlot(int index) const;
    void ResolvePending();

    Handle<Node> _glow;
    Handle<SpriteRenderer> _basketFront, _basketBack;
    List<Handle<SpriteRenderer>> _eggsRenderers;
    Handle<ParticleView> _basketExplosionParticle;

    Tween _sequence;
    Promise<> _promise;
};

}  // namespace Code

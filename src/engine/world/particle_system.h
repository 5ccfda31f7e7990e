#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/world/particle_settings.h"

namespace Engine {

/// Emits and draws particles: in the world by its sorting order, or under a canvas in its place in the tree.
/// `Play`, `Stop` and `Clear` also reach the systems below its node.
class ParticleSystem : public Drawable {
public:
    ParticleSettings Settings;

    /// Starts emitting, unless it already is.
    void Play();
    /// Stops emitting; live particles see out their time.
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// What its particles take, with the room that it keeps for more.
    std::size_t ParticleBytes() const {
        return _particles.capacity() * sizeof(Particle) + _birthplaces.capacity() * sizeof(Affine);
    }

    /// How opaque its particles are drawn, on top of their own colour and life: a whole show fades by it. It holds for
    /// a system drawn in the world or over the screens; one on a canvas is drawn by its `ParticleGraphic`, which fades
    /// it with the canvas and passes this by.
    float Alpha = 1;
    void Draw(DrawList& list) override;
    void DrawParticles(DrawList& list, float alpha) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// What a frame moves and draws, kept small: a frame reads every live particle twice.
    struct Particle {
        Vector2 Position;
        Vector2 Velocity;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float Spin;
        float Tumble;
        Engine::Color Color;
        std::uint32_t SpriteIndex;
    };

    void Begin();
    /// Ages and moves the particles, and lets go of those whose time is up, keeping the rest in order.
    void Move(float seconds);
    void RunSchedule(float seconds);
    void FireBursts(float from, float to);
    void EmitAlongPath();
    void Spawn(const Affine& birthplace);
    /// How a sprite of the settings, or the plain square past them, is drawn.
    struct Look {
        const Texture* Texture;
        UvRect Uv;
        Vector2 Pixels;
    };
    Look LookOf(std::size_t spriteIndex) const;
    /// How far the corner farthest from the pivot lies from it, in units of the size.
    Vector2 FarCorner() const;
    /// `frameOnScreen` is the frame with the list's view, for the look at whether the particle is in sight.
    void DrawParticle(DrawList& list, const Particle& particle, float alpha, const Look& look, const Affine& frame,
                      const Affine& frameOnScreen) const;
    float Pick(ParticleRange range);
    std::size_t PickIndex(std::size_t count);

    std::vector<Particle> _particles;
    /// Where each particle was born, by its index: only a system in world space draws from it.
    std::vector<Affine> _birthplaces;
    /// At least the stretch of every live particle's birthplace, for the look at whether it is in sight: it grows
    /// with each particle born, and starts again once none is left.
    float _largestBirthStretch = 0;
    /// Its own chance, so that decoration never changes what a seed means for the game.
    RandomStream _random{Order().Sequence};
    bool _emitting = false;
    bool _justEnabled = false;
    bool _inInterface = false;
    float _time = 0;
    float _owedByTime = 0;
    float _owedByDistance = 0;
    Vector2 _lastPosition{0, 0};
};

}  // namespace Engine

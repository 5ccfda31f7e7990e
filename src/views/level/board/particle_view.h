#pragma once

#include "engine/scene/behaviour.h"
#include "engine/world/particle_settings.h"
#include "foundation/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Code {

/// A pooled particle effect of one or more layers. board_particles.cpp shows how one is filed as a template.
class ParticleView : public Behaviour {
public:
    /// Above every cell of the board.
    static constexpr int AboveBoard = 3000;
    /// How far a bomb's blast spreads round its middle, in the world.
    static constexpr float BlastReach = 3;

    /// The first layer is the main system, whose `Duration` is how long the whole effect lasts.
    void Build(const List<ParticleSettings>& layers, int baseOrder = 0);
    /// Layers that wait for the cue, as a bomb's blast waits for its fuse to burn down.
    void AddCued(const List<ParticleSettings>& layers);
    /// How long after the effect starts the cued layers do; none until set.
    void SetCue(float seconds);
    /// Where the cued layers play from the effect's place, in the world; they play on it until set.
    void SetCuedOffset(Vector2 offset);

    ParticleSystem& MainSystem() const { return *_systems.First(); }
    const List<Handle<ParticleSystem>>& Systems() const { return _systems; }
    /// Runs to the end of the main system, or of the cued layers after the cue.
    float GetDuration() const;

    void PlayParticle();
    void PlayAndRecycle();
    void StopParticle();
    void RecycleView();
    /// Added to the base order.
    void SetSortingOrder(int order);

private:
    List<Handle<ParticleSystem>> _systems;
    int _baseOrder = 0;
    int _firstCued = -1;
    float _cue = 0;
};

}  // namespace Code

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

    /// The first layer is the main system, whose `Duration` is how long the whole effect lasts.
    void Build(const List<ParticleSettings>& layers, int baseOrder = 0);

    ParticleSystem& MainSystem() const { return *_systems.First(); }
    const List<Handle<ParticleSystem>>& Systems() const { return _systems; }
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
};

}  // namespace Code
